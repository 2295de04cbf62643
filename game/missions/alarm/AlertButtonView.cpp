/*
 * Switches the button's element on and off and steps the camera through the alarm rooms, working
 * out the next room from the camera's current node instead of keeping a counter.
 */
#include "game/missions/alarm/AlertButtonView.h"

#include "engine/core/Object.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"

void AlertButtonView::Show() {
    if (engine::Object* button = alarmButton.Get()) button->SetActive(true);
}

void AlertButtonView::Hide() {
    if (engine::Object* button = alarmButton.Get()) button->SetActive(false);
}

bool AlertButtonView::isShown() const {
    const engine::Object* button = alarmButton.Get();
    return button && button->activeSelf();
}

void AlertButtonView::ShowAlarmPoints() {
    CameraControllerHouseView* controller = cameraController.Get();
    if (!controller || alarmRooms.empty()) return;
    size_t next = 0;
    // With three rooms and the camera in the last, next is (2 + 1) % 3 = 0; when no room matches
    // it also stays 0.
    for (size_t i = 0; i < alarmRooms.size(); ++i)
        if (alarmRooms[i].Get() == controller->currentNode()) next = (i + 1) % alarmRooms.size();
    controller->RequestToMoveToNode(alarmRooms[next].Get(), moveDuration, {});
}

std::string AlertButtonView::DebugText() const { return isShown() ? "button=Shown" : "button=Hidden"; }
