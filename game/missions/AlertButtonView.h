#pragma once
// AlertButtonView: the alarm button in the house's interface. It is hidden until an alarm
// starts; pressing it takes the camera out to the whole house, where the blinking alarm points
// are in view.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace engine {
class Object;
}
class CameraControllerHouseView;

class AlertButtonView : public mvc::View {
public:
    // Raised when the button is pressed.
    engine::Signal<> onPressed;
    // The button element (with its AlertButtonAnimation).
    engine::Ref<engine::Object> alarmButton;
    // The house camera, sent to its overview by ShowAlarmPoints.
    engine::Ref<CameraControllerHouseView> cameraController;
    // Seconds of the camera's move out.
    float zoomOutDuration = 1.0f;

    void Show();
    void Hide();
    bool isShown() const;
    // Moves the camera to the overview of the house unless its input is locked.
    void ShowAlarmPoints();
    // Bound to the button.
    void OnPressed() { onPressed.Raise(); }

    const char* TypeName() const override { return "AlertButtonView"; }
    // "button=Shown" / "button=Hidden".
    std::string DebugText() const override;

protected:
    void OnViewAwake() override { Hide(); }
};
