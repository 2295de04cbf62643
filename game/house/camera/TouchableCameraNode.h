#pragma once
// TouchableCameraNode: a room's touch area; a touch asks the camera to zoom into the room.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraControllerHouseView;
class CameraNode;

class TouchableCameraNode : public engine::Component {
public:
    engine::Ref<CameraControllerHouseView> cameraController;
    // The node of the room this area belongs to.
    engine::Ref<CameraNode> cameraNode;

    // Bound to the touch event of the room's TouchTrigger: a guarded move over 1 s.
    void OnTouched();
    const char* TypeName() const override { return "TouchableCameraNode"; }
};
