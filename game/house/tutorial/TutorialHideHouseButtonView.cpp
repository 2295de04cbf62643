/*
 * Switches the button object on or off, and does nothing while houseButton is empty.
 */
#include "game/house/tutorial/TutorialHideHouseButtonView.h"

#include "engine/core/Object.h"

void TutorialHideHouseButtonView::SetHouseButtonVisible(bool visible) {
    if (engine::Object* button = houseButton.Get()) button->SetActive(visible);
}
