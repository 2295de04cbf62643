/*
 * Supplies one circle in local space, with a non-negative radius; the base's sink transforms it.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::fabs(radius);
    Refresh();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle(offset(), _radius); }

}  // namespace engine
