/*
 * Counts down alternating quiet and active phases and, during the active ones, calls the
 * subclass's ShowRandomPattern. Start draws the length of the first quiet phase.
 */
#include "game/house/decorations/BlinkingDecoration.h"

#include "engine/core/Random.h"

void BlinkingDecoration::Start() {
    _active = false;
    _currentDuration = engine::Random::Shared().Range(idleDurationMin, idleDurationMax);
}

void BlinkingDecoration::Update(float dt) {
    _currentDuration -= dt;
    _sinceChange += dt;
    if (_currentDuration <= 0) {
        _active = !_active;
        engine::Random& random = engine::Random::Shared();
        // Added rather than assigned, so a late frame does not stretch the cycle: with -0.02 left
        // over, a drawn 2.0 becomes 1.98.
        _currentDuration += _active ? random.Range(activityDurationMin, activityDurationMax) : random.Range(idleDurationMin, idleDurationMax);
        _changedThisPhase = false;
    }
    if (!_active) return;
    if (!_changedThisPhase || _sinceChange > frameDuration) {
        ShowRandomPattern();
        ++_changes;
        _sinceChange = 0;
        _changedThisPhase = true;
    }
}

std::string BlinkingDecoration::DebugText() const {
    return std::string(_active ? "active" : "idle") + " changes=" + std::to_string(_changes);
}
