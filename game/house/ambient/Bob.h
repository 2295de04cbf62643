#pragma once
// Bob: keeps its object gently alive for ever, to and fro on a sine over `period` seconds: up and
// down by `height` (a boat on the water) and growing to `scale` times its size and back (a
// button that invites a tap). A height of 0 or a scale of 1 leaves that part out.

#include "engine/core/Component.h"

class Bob : public engine::Component {
public:
    float height = 0.1f;
    float scale = 1.0f;
    float period = 2.0f;
    void Start() override;
    const char* TypeName() const override { return "Bob"; }
};
