#pragma once
// ToggleParticleSystem: a tap or a shower. Toggle() starts the particle effect of its object when
// `active` is set and stops it otherwise, then flips `active`; it runs once when it starts.

#include <string>

#include "engine/core/Component.h"

class ToggleParticleSystem : public engine::Component {
public:
    bool active = false;

    void Toggle();
    // Whether the effect runs now.
    bool running() const;

    void Start() override { Toggle(); }
    std::string DebugText() const override;
    const char* TypeName() const override { return "ToggleParticleSystem"; }
};
