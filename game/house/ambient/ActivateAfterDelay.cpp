/*
 * Waits in a routine and looks the container up after the wait, so one that resolves to null by
 * then is skipped.
 */
#include "game/house/ambient/ActivateAfterDelay.h"

#include "engine/core/Object.h"

void ActivateAfterDelay::Start() { StartRoutine(Activate()); }

engine::Routine ActivateAfterDelay::Activate() {
    co_await engine::WaitSeconds(delay);
    if (engine::Object* o = container.Get()) o->SetActive(true);
}
