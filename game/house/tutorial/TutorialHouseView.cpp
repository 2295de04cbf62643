/*
 * Carries out the scene side of the first visit for its mediator: opening containers, linking the
 * two rooms, toggling the hint and flying the camera. The flight is a routine timed by its own
 * waits rather than by the camera's arrival, so onFinished is called even when there is no camera
 * controller.
 */
#include "game/house/tutorial/TutorialHouseView.h"

#include "engine/core/Object.h"
#include "game/core/SceneNames.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"

void TutorialHouseView::OpenHiddenObjectContainers() {
    for (const auto& container : hiddenObjectContainers)
        if (HiddenObjectLocationContainer* c = container.Get()) c->OnTouch();
}

void TutorialHouseView::SetUpCameraNodeConnections() {
    CameraNode* first = firstRoomNode.Get();
    CameraNode* second = secondRoomNode.Get();
    // Both nodes are needed. With one missing, the links set up in the scene stay untouched
    // instead of being half cleared.
    if (!first || !second) return;
    first->connections.clear();
    first->AddConnection(CameraNode::Connection::Direction::Up, second);
    second->connections.clear();
    second->AddConnection(CameraNode::Connection::Direction::Down, first);
}

void TutorialHouseView::SetAlertHintActive(bool active) {
    if (engine::Object* hint = alertHintContainer.Get()) hint->SetActive(active);
}

void TutorialHouseView::RunIntroCameraPan(std::function<void()> onFinished) { StartRoutine(IntroCameraPan(std::move(onFinished))); }

engine::Routine TutorialHouseView::IntroCameraPan(std::function<void()> onFinished) {
    CameraControllerHouseView* controller = cameraController.Get();
    if (controller) controller->LockInput();
    co_await engine::WaitSeconds(0);
    if (controller) controller->MoveToNode(introPanFinishNode.Get(), INTRO_CAMERA_PAN_DURATION, {});
    // Each wait equals the duration given to the move before it, so the moves don't overlap: the
    // pan takes 7 s, the zoom 3 s, and onFinished comes after about 10 s.
    co_await engine::WaitSeconds(INTRO_CAMERA_PAN_DURATION);
    if (controller) controller->MoveToNode(firstRoomNode.Get(), INTRO_CAMERA_ZOOM_DURATION, {});
    co_await engine::WaitSeconds(INTRO_CAMERA_ZOOM_DURATION);
    if (onFinished) onFinished();
}

std::string TutorialHouseView::sceneToUnload() const { return SceneNames::TUTORIAL_HOUSE; }
