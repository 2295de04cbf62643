#pragma once
// BoxCollider2D: a rectangle of `size` centred on the offset (default 1 x 1 unit).

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    const char* TypeName() const override { return "BoxCollider2D"; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
