#pragma once
// Transform: an object's local position (world units), rotation (degrees about x, y, z) and
// scale, composed with its parent's. The world is 2D: rotation about z turns, rotation about
// x or y foreshortens (180 degrees about y mirrors), and z only orders depth.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Object;

// A 2D affine matrix [a c tx; b d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
};

class Transform {
public:
    explicit Transform(Object* owner) : _object(owner) {}

    Object* object() const { return _object; }
    Transform* parent() const;

    // Local values, relative to the parent.
    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        MarkChanged();
    }
    Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e) {
        _localEuler = e;
        MarkChanged();
    }
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        MarkChanged();
    }

    // World values.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // World rotation: the sum of the rotations along the chain of parents.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    // World scale: the product of the scales along the chain of parents.
    Vec3 lossyScale() const;

    // The matrix from this object's space to world space (x and y).
    Affine2 LocalToWorld() const;
    Affine2 LocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // A number that grows whenever this transform or one of its parents was set or moved to
    // another parent: equal numbers mean an unchanged world placement, without composing it.
    uint64_t worldStamp() const;
    // Records a change of the local values or of the parent.
    void MarkChanged() { _stamp = ++s_clock; }

private:
    static inline uint64_t s_clock = 0;
    uint64_t _stamp = ++s_clock;
    // worldStamp as last worked out, valid while no transform anywhere changed (s_clock the same),
    // so colliders under one parent walk up to it only once between changes.
    mutable uint64_t _memoClock = 0;
    mutable uint64_t _memoStamp = 0;
    Object* _object;
    Vec3 _localPosition{};
    Vec3 _localEuler{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
