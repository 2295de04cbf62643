#pragma once
// BlinkingDecoration: the timing that blinking panels and screens share. An endless cycle from
// the start: a quiet phase of idleDurationMin..Max seconds, then an active phase of
// activityDurationMin..Max seconds in which the pattern changes whenever more than frameDuration
// has passed since the last change (the first change on the first active frame). The last
// pattern stays through the quiet phase.

#include <string>

#include "engine/core/Component.h"

class BlinkingDecoration : public engine::Component {
public:
    float idleDurationMin = 2.0f, idleDurationMax = 4.0f;
    float activityDurationMin = 1.5f, activityDurationMax = 3.0f;
    // Seconds between two changes while active.
    float frameDuration = 0.25f;

    bool active() const { return _active; }
    // Patterns shown so far.
    int changes() const { return _changes; }

    void Start() override;
    void Update(float dt) override;
    // "active changes=12" or "idle changes=12".
    std::string DebugText() const override;

protected:
    // Shows a new random pattern.
    virtual void ShowRandomPattern() = 0;

private:
    bool _active = false;
    // Seconds left in the current phase, and since the last change.
    float _currentDuration = 0;
    float _sinceChange = 0;
    bool _changedThisPhase = false;
    int _changes = 0;
};
