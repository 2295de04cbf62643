#pragma once
// AlertButtonView: the alarm button in the house's interface. It is hidden until an alarm
// starts; each press takes the camera into the room of the next alarm point, so the child finds
// the blinking vehicles one after the other.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace engine {
class Object;
}
class CameraControllerHouseView;
class CameraNode;

class AlertButtonView : public mvc::View {
public:
    // Raised when the button is pressed.
    engine::Signal<> onPressed;
    // The button element (with its AlertButtonAnimation).
    engine::Ref<engine::Object> alarmButton;
    // The house camera, sent into the rooms by ShowAlarmPoints.
    engine::Ref<CameraControllerHouseView> cameraController;
    // The camera nodes of the rooms the alarm points stand in, in the order they are visited.
    std::vector<engine::Ref<CameraNode>> alarmRooms;
    // Seconds of the camera's move into a room.
    float moveDuration = 1.0f;

    void Show();
    void Hide();
    bool isShown() const;
    // Moves the camera into the room of the alarm point after the one in view (the first when
    // none is), with the guarded move of a touch on a room.
    void ShowAlarmPoints();
    // Bound to the button.
    void OnPressed() { onPressed.Raise(); }

    const char* TypeName() const override { return "AlertButtonView"; }
    // "button=Shown" / "button=Hidden".
    std::string DebugText() const override;

protected:
    void OnViewAwake() override { Hide(); }
};
