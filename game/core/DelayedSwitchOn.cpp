/*
 * Hides the target on creation and lets a routine show it again after one random delay.
 */
#include "game/core/DelayedSwitchOn.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void DelayedSwitchOn::Awake() {
    if (!target) {
        engine::Log::Warning("[DelayedSwitchOn::Awake] No target to switch on for '{0}'", object()->Path());
        return;
    }
    target->SetActive(false);
    StartRoutine(SwitchOnAfter(engine::Random::Shared().Range(durationMin, durationMax)));
}

engine::Routine DelayedSwitchOn::SwitchOnAfter(float delay) {
    co_await engine::WaitSeconds(delay);
    // The target may have been destroyed during the wait, so the reference is tested again.
    if (target) target->SetActive(true);
}
