#pragma once
// Interpolation2D: a field of values spread over a rectangle by its four corners. Each corner
// (an Interpolation2DPosition) holds a list of values; GetValue blends the values of one index
// bilinearly by where a point lies between the corners' world positions. The heli city uses one
// over each burning roof or tree: at a flame's position it gives the flame's size and how much
// smoke rises there (see data/scenes/README.md).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Interpolation2DPosition;

class Interpolation2D : public engine::Component {
public:
    engine::Ref<Interpolation2DPosition> upRight;
    engine::Ref<Interpolation2DPosition> upLeft;
    engine::Ref<Interpolation2DPosition> downRight;
    engine::Ref<Interpolation2DPosition> downLeft;

    // The value `index` at the world point (x, y): linear along x between the two lower
    // corners and between the two upper ones, then along y from the lower corners' height
    // (weight 0) to the upper ones' (weight 1). Outside the rectangle it goes on linearly.
    // A missing corner or a corner without that index gives 0 and a warning; corners at the
    // same x (or height) give the left (or lower) value instead of dividing by zero.
    float GetValue(float x, float y, int index) const;
    // Places the corners on the object's box collider: at its offset minus and plus half its
    // size, at depth 0. Without a box collider nothing changes (and a warning is logged).
    void SetFromCollider2D();

    std::string DebugText() const override;
    const char* TypeName() const override { return "Interpolation2D"; }
};
