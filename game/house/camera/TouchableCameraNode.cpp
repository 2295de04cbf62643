#include "game/house/camera/TouchableCameraNode.h"

#include "game/house/camera/CameraControllerHouseView.h"

namespace {
// Seconds of the zoom into a touched room.
constexpr float ZOOM_IN_DURATION = 1.0f;
}  // namespace

void TouchableCameraNode::OnTouched() {
    if (CameraControllerHouseView* controller = cameraController.Get()) controller->RequestToMoveToNode(cameraNode.Get(), ZOOM_IN_DURATION, {});
}
