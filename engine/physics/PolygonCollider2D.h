#pragma once
// PolygonCollider2D: a closed outline through `points` (at least three, simple, either
// winding; default a 1 x 1 square). Concave outlines are cut into triangles.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    // Sets the outline in local units; fewer than three points logs a warning and keeps the old.
    void SetPoints(std::vector<Vec2> points);
    const char* TypeName() const override { return "PolygonCollider2D"; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
