#pragma once
// DelayedSwitchOn: when created, switches `target` off and back on after a random delay drawn
// uniformly from [durationMin, durationMax] seconds (things popping up one by one). The target
// must not be this object or one of its parents, which would stop the delay with them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DelayedSwitchOn : public engine::Component {
public:
    // Shortest delay in seconds.
    float durationMin = 0;
    // Longest delay in seconds.
    float durationMax = 0.5f;
    // The object switched off and on again.
    engine::Ref<engine::Object> target;

    void Awake() override;

private:
    engine::Routine SwitchOnAfter(float delay);
};
