#pragma once
// Breathe: grows and shrinks its object gently for ever, so the play button invites a tap.

#include "engine/core/Component.h"

class Breathe : public engine::Component {
public:
    float scale = 1.07f;
    float period = 0.9f;
    void Start() override;
    const char* TypeName() const override { return "Breathe"; }
};
