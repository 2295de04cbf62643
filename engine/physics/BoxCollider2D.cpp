/*
 * Describes a rectangle to the collider base as four corners around the offset in local space,
 * from a size kept non-negative.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = {std::fabs(size.x), std::fabs(size.y)};
    Refresh();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    Vec2 h = _size * 0.5f, o = offset();
    Vec2 corners[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    sink.Polygon(corners, 4);
}

}  // namespace engine
