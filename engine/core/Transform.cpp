/*
 * Works out world values by walking the chain of parents; only worldStamp keeps its result between
 * calls. World x and y pass through the composed matrices, while z and angles add up and scales
 * multiply separately. The world setters turn their input into local values against the parent's
 * present placement.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A flattened axis, such as scale 0, leaves nothing to invert: the result is then the
    // identity.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2 r;
    r.a = d * id;
    r.b = -b * id;
    r.c = -c * id;
    r.d = a * id;
    // Needs the inverted r.a to r.d, so it comes after them.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform* Transform::parent() const {
    Object* p = _object->parent();
    return p ? &p->transform : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    // Unturned axes skip their trigonometry (cos 0 is 1 and sin 0 is 0 exactly).
    float cz = 1, sz = 0;
    if (_localEuler.z != 0) {
        float rz = _localEuler.z * DEG2RAD;
        cz = std::cos(rz), sz = std::sin(rz);
    }
    // Turning about y narrows x: scale 2 at 60 degrees gives about 1.
    float sx = _localEuler.y != 0 ? _localScale.x * std::cos(_localEuler.y * DEG2RAD) : _localScale.x;
    float sy = _localEuler.x != 0 ? _localScale.y * std::cos(_localEuler.x * DEG2RAD) : _localScale.y;
    return {cz * sx, sz * sx, -sz * sy, cz * sy, _localPosition.x, _localPosition.y};
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // The parent multiplies from the left, so the child's own matrix applies to a point first.
    for (const Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

namespace {
// The world depth: the parents' z added from the root down.
float WorldZ(const Transform& t) {
    const Transform* p = t.parent();
    return p ? WorldZ(*p) + t.localPosition().z : t.localPosition().z;
}
}  // namespace

Vec3 Transform::position() const {
    Transform* p = parent();
    if (!p) return _localPosition;
    Vec2 xy = p->LocalToWorld().Apply(_localPosition.xy());
    return {xy.x, xy.y, WorldZ(*p) + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    MarkChanged();
    Transform* p = parent();
    if (!p) {
        _localPosition = world;
        return;
    }
    Vec2 xy = p->LocalToWorld().Inverse().Apply(world.xy());
    _localPosition = {xy.x, xy.y, world.z - p->position().z};
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = _localEuler;
    // Sums are not wrapped: 350 under 20 gives 370.
    for (const Transform* p = parent(); p; p = p->parent()) e += p->_localEuler;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    MarkChanged();
    Transform* p = parent();
    _localEuler = p ? world - p->eulerAngles() : world;
}

uint64_t Transform::worldStamp() const {
    // Constructing a transform raises s_clock to at least 1, so the initial _memoClock of 0 never
    // matches.
    if (_memoClock == s_clock) return _memoStamp;
    const Transform* p = parent();
    // The newest change in the chain wins: own stamp 4 under 7 gives 7.
    _memoStamp = p ? std::max(_stamp, p->worldStamp()) : _stamp;
    _memoClock = s_clock;
    return _memoStamp;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->_localScale);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 xy = LocalToWorld().Apply(local.xy());
    // Depth is added unscaled, whatever the z scale.
    return {xy.x, xy.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 xy = LocalToWorld().Inverse().Apply(world.xy());
    return {xy.x, xy.y, world.z - position().z};
}

}  // namespace engine
