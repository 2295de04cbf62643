/*
 * Keeps the points of an open line and, when the collider is built, hands them with the offset
 * added to the shape sink as one segment per neighbouring pair.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() < 2) {
        Log::Warning("[EdgeCollider2D::SetPoints] An edge needs two points at least; got {0} on {1}", points.size(),
                     object() ? object()->name : std::string("?"));
        return;
    }
    _points = std::move(points);
    Refresh();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Three points give two segments, 0-1 and 1-2; the last point is not joined back to the first.
    for (size_t i = 0; i + 1 < _points.size(); ++i) sink.Edge(_points[i] + offset(), _points[i + 1] + offset());
}

}  // namespace engine
