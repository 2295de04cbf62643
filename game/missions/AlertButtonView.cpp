/*
 * Switches the alarm button's object on and off and sends the house camera to its overview on
 * request. An unset button counts as hidden.
 */
#include "game/missions/AlertButtonView.h"

#include "engine/core/Object.h"
#include "game/house/CameraControllerHouseView.h"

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
    // While any lock is held the request is dropped, not kept for later.
    if (controller && controller->lockCount() <= 0) controller->MoveToOverviewNode(zoomOutDuration);
}

std::string AlertButtonView::DebugText() const { return isShown() ? "button=Shown" : "button=Hidden"; }
