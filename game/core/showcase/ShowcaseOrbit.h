#pragma once
// ShowcaseOrbit: moves its object round a circle (for the trail).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ShowcaseOrbit : public engine::Component {
public:
    engine::Vec2 centre;
    float radius = 0.7f;
    float turnsPerSecond = 0.4f;
    void Update(float) override;
};
