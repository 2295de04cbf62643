#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    _size = {std::fabs(size.x), std::fabs(size.y)};
    Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    Refresh();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    // Box2D 2.4 has no capsule: a middle box and two end circles make one.
    bool vertical = _direction == CapsuleDirection2D::Vertical;
    float across = vertical ? _size.x : _size.y;
    float along = vertical ? _size.y : _size.x;
    float r = across * 0.5f;
    Vec2 o = offset();
    if (along <= across) {
        sink.Circle(o, std::max(r, along * 0.5f));
        return;
    }
    float half = along * 0.5f - r;  // from the centre to each end circle's centre
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    Vec2 a = o - axis * half, b = o + axis * half;
    Vec2 box[4] = {a - side * r, a + side * r, b + side * r, b - side * r};
    sink.Polygon(box, 4);
    sink.Circle(a, r);
    sink.Circle(b, r);
}

}  // namespace engine
