#pragma once
// EdgeCollider2D: an open line through `points` (at least two; default from (-0.5, 0) to
// (0.5, 0)), solid from both sides. Ground and walls are made of these.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    // Sets the line's points in local units; fewer than two logs a warning and keeps the old.
    void SetPoints(std::vector<Vec2> points);
    const char* TypeName() const override { return "EdgeCollider2D"; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
