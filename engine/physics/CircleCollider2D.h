#pragma once
// CircleCollider2D: a circle of `radius` about the offset (default 0.5 units). Under a
// non-uniform scale the larger axis scales the radius.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    const char* TypeName() const override { return "CircleCollider2D"; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
