#pragma once
// Twinkle: sparkles round a highlighted cell: each child pops up, turns and fades back in turn, for
// as long as the object is active.

#include "engine/core/Component.h"

class Twinkle : public engine::Component {
public:
    float period = 0.7f;  // seconds of one pop
    float stagger = 0.23f;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Twinkle"; }
};
