#pragma once
// Bob: rocks its object gently up and down (a boat on the water).

#include "engine/core/Component.h"

class Bob : public engine::Component {
public:
    float height = 0.1f;
    float period = 2.0f;
    void Start() override;
    const char* TypeName() const override { return "Bob"; }
};
