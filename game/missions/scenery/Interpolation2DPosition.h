#pragma once
// Interpolation2DPosition: one corner of an Interpolation2D field. It carries the corner's
// values (one per quantity the field spreads, by index) and sits where the corner is; `x()` and
// `y()` read its world position.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Interpolation2DPosition : public engine::Component {
public:
    // The corner's values, one per index of Interpolation2D::GetValue.
    std::vector<float> values;

    float x() const { return transform().position().x; }
    float y() const { return transform().position().y; }

    const char* TypeName() const override { return "Interpolation2DPosition"; }
};
