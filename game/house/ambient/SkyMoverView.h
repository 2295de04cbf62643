#pragma once
// SkyMoverView: something that drifts across the sky (a balloon, birds): it starts a little off
// its laid-out place and moves at a steady speed drawn once, never turning back.

#include "engine/core/Component.h"

class SkyMoverView : public engine::Component {
public:
    // The start is shifted by up to this much either way (world units).
    float xOffset = 0, yOffset = 0;
    // Speeds in world units per second, drawn between these bounds.
    float xSpeedMin = 0, xSpeedMax = 0;
    float ySpeedMin = 0, ySpeedMax = 0;

    void Awake() override;
    void Update(float dt) override;
    const char* TypeName() const override { return "SkyMoverView"; }

private:
    float _speedX = 0, _speedY = 0;
};
