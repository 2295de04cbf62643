#pragma once
// TimedAutoDestroy: destroys its object on the first physics step after a lifetime of
// `secondsUntilRemove` seconds of game time, counted from its first frame. Left at -1 (or 0)
// the object goes at the first physics step.

#include <cstdint>

#include "engine/core/Component.h"

class TimedAutoDestroy : public engine::Component {
public:
    // Lifetime in whole seconds; values <= 0 mean "at the first physics step".
    int32_t secondsUntilRemove = -1;

    void Start() override;
    void FixedUpdate(float dt) override;

private:
    // Game time in seconds after which the object is destroyed.
    float _killTimeStamp = -1;
};
