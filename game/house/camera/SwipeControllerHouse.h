#pragma once
// SwipeControllerHouse: a swipe while zoomed in moves the camera to the neighbouring room,
// against the finger (a swipe to the left shows the room to the right). After every swipe the
// next 0.2 s of swipes are ignored.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
struct Finger;
}
class CameraControllerHouseView;

class SwipeControllerHouse : public engine::Component {
public:
    // Seconds of a pan to the next room.
    float cameraPanDuration = 1.0f;
    engine::Ref<CameraControllerHouseView> cameraController;

    // The gesture layer's swipe, with its screen delta (pixels, y up).
    void OnFingerSwipe(const engine::Finger& finger);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SwipeControllerHouse"; }

private:
    engine::Routine BlockInput(float seconds);
    bool _blockInput = false;
    engine::Connection _onFingerSwipe;
};
