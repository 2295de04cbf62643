/*
 * Shows one look and hides the other, skipping an object that isn't set.
 */
#include "game/frontend/SimpleToggle.h"

#include "engine/core/Object.h"

void SimpleToggle::Set(bool active) {
    if (engine::Object* on = onContainer.Get()) on->SetActive(active);
    if (engine::Object* off = offContainer.Get()) off->SetActive(!active);
}
