/*
 * Shows or hides the hint object, and does nothing while hintContainer is empty.
 */
#include "game/house/tutorial/TutorialZoomOutButtonView.h"

#include "engine/core/Object.h"

void TutorialZoomOutButtonView::SetTutorialActive(bool active) {
    if (engine::Object* hint = hintContainer.Get()) hint->SetActive(active);
}
