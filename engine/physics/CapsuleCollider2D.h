#pragma once
// CapsuleCollider2D: a rectangle with round ends fitting `size` (default 0.5 x 1), long along
// `direction`. When the long side is not longer than the short one it is a circle.

#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);
    const char* TypeName() const override { return "CapsuleCollider2D"; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
