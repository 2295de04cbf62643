#pragma once
// BackButtonServiceComponent: polls the back key once per frame and raises onBackButtonPressed
// for an accepted press; presses closer than `lockDuration` to the last accepted one are ignored.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class BackButtonServiceComponent : public engine::Component {
public:
    // Raised on an accepted press.
    engine::Signal<> onBackButtonPressed;
    // Minimum time between two accepted presses (seconds).
    float lockDuration = 0.5f;
    // Time since the last accepted press; starts above the lock so the first press counts.
    float currentLockDelay = 1.0f;

    void Update(float dt) override;
};
