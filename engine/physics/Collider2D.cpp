/*
 * Turns a collider's local shape into Box2D fixtures and keeps them in line with its settings and
 * transform. Friction, bounciness and density are written straight to the live fixtures, while a
 * new offset or trigger flag only marks the collider dirty. The world later calls Build, which
 * picks a body and hands a FixtureSink to the derived class's BuildShapes; the sink converts each
 * shape to body space and drops those Box2D could not handle. RemoveShapes undoes this on rebuild,
 * disable and destruction. The world pointer is null while the collider is disabled, so setters
 * then just store their values.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Shapes closer than this are not worth a fixture (Box2D welds points nearer than half a slop).
constexpr float MIN_EXTENT = 2 * b2_linearSlop;
// Farthest a shape's point may lie from the body, in metres: beyond it Box2D's sums overflow
// (and assert), so such a shape is left out.
constexpr float MAX_EXTENT = 1e5f;

// A NaN coordinate fails the comparison, so it counts as out of reach too.
bool WithinReach(Vec2 p) { return std::fabs(p.x) <= MAX_EXTENT && std::fabs(p.y) <= MAX_EXTENT; }

// The body's rotation columns followed by its position. There is no scale in it, so the object's
// scale ends up baked into the fixture's points.
Affine2 BodyFrame(const b2Body* body) {
    const b2Transform& t = body->GetTransform();
    return {t.q.c, t.q.s, -t.q.s, t.q.c, t.p.x, t.p.y};
}

}  // namespace

// Turns shapes in the object's local space into fixtures of the body.
class Collider2D::FixtureSink : public ShapeSink {
public:
    FixtureSink(Collider2D& owner, Affine2 toBody) : _c(owner), _m(toBody) {}

    void Polygon(const Vec2* points, int count) override {
        if (count < 3 || count > b2_maxPolygonVertices) return;
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) {
            Vec2 p = _m.Apply(points[i]);
            if (!WithinReach(p)) return;
            v[i].Set(p.x, p.y);
        }
        // Box2D turns a degenerate outline into a unit box; skip it instead.
        float area = 0;
        // The cross products add up to twice the signed area: a 1 x 1 box centred on the body
        // gives 4 x 0.5 = 2, halved below to 1. The sign depends on the winding, which a mirroring
        // scale flips, hence the fabs.
        for (int i = 0; i < count; ++i) area += b2Cross(v[i], v[(i + 1) % count]);
        if (std::fabs(area) * 0.5f < MIN_EXTENT * MIN_EXTENT) return;
        for (int i = 0; i < count; ++i)
            if (b2DistanceSquared(v[i], v[(i + 1) % count]) < MIN_EXTENT * MIN_EXTENT) return;
        b2PolygonShape shape;
        shape.Set(v, count);
        Add(shape);
    }

    void Circle(Vec2 center, float radius) override {
        Vec2 p = _m.Apply(center);
        float sx = _m.ApplyVector({1, 0}).Length(), sy = _m.ApplyVector({0, 1}).Length();
        float r = radius * std::max(sx, sy);
        // Written as a negated range test so that a NaN radius is rejected as well. With a scale
        // of (2, 3) a radius of 0.5 becomes 1.5.
        if (!(r >= MIN_EXTENT && r <= MAX_EXTENT) || !WithinReach(p)) return;
        b2CircleShape shape;
        shape.m_p.Set(p.x, p.y);
        shape.m_radius = r;
        Add(shape);
    }

    void Edge(Vec2 a, Vec2 b) override {
        Vec2 pa = _m.Apply(a), pb = _m.Apply(b);
        if (!WithinReach(pa) || !WithinReach(pb) || !(Vec2::Distance(pa, pb) >= MIN_EXTENT)) return;
        b2EdgeShape shape;
        shape.SetTwoSided(b2Vec2(pa.x, pa.y), b2Vec2(pb.x, pb.y));
        Add(shape);
    }

private:
    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = _c._density;
        def.friction = _c._friction;
        def.restitution = _c._bounciness;
        def.isSensor = _c._isTrigger;
        // ColliderOf in the physics world reads this pointer back, so the fixture must be gone
        // before the collider is. The shape itself may be a local of the caller, because
        // CreateFixture clones it.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&_c);
        _c._fixtures.push_back(_c._body->CreateFixture(&def));
    }
    Collider2D& _c;
    Affine2 _m;
};

Collider2D::~Collider2D() {
    if (_world) {
        RemoveShapes();
        _world->Unregister(this);
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    Refresh();
}

void Collider2D::SetTrigger(bool trigger) {
    // A rebuild would report an exit and a new enter, so setting the same value must not cause
    // one.
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    Refresh();
}

void Collider2D::SetDensity(float density) {
    _density = std::max(0.0f, density);
    // Box2D does not recompute the body's mass when a fixture's density changes, so the rigidbody
    // is told afterwards.
    for (b2Fixture* f : _fixtures) f->SetDensity(_density);
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
    _friction = std::max(0.0f, friction);
    for (b2Fixture* f : _fixtures) f->SetFriction(_friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = Clamp01(bounciness);
    for (b2Fixture* f : _fixtures) f->SetRestitution(_bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return _rigidbody; }

void Collider2D::Refresh() { MarkDirty(); }

void Collider2D::MarkDirty() {
    _dirty = true;
    if (_world) _world->MarkDirty();
}

void Collider2D::OnEnable() {
    Scene* scene = object()->scene();
    if (!scene) return;
    _world = &PhysicsWorld::Of(*scene);
    // A fresh serial on each enable makes the collider enabled later the larger one. It also keys
    // the contact pairs, so it must not change while fixtures exist; OnDisable has removed them by
    // then.
    _serial = _world->NextSerial();
    _world->Register(this);
    _dirty = true;
}

void Collider2D::OnDisable() {
    if (!_world) return;
    // The shapes go first, while the world pointer is still set: RemoveShapes needs it to destroy
    // the own body.
    RemoveShapes();
    _world->Unregister(this);
    _world = nullptr;
}

// Fixtures are destroyed one by one before the own body. Were they left to die with the body,
// Box2D would call SayGoodbye for each and mark this collider dirty again.
void Collider2D::RemoveShapes() {
    // Destroying fixtures ends their contacts: the world records the exits for the next report.
    if (_body)
        for (b2Fixture* f : std::vector<b2Fixture*>(_fixtures)) _body->DestroyFixture(f);
    _fixtures.clear();
    if (_rigidbody) {
        std::erase(_rigidbody->_colliders, this);
        _rigidbody->ApplyMass();
    }
    _rigidbody = nullptr;
    if (_ownBody && _world) _world->native()->DestroyBody(_ownBody);
    _ownBody = nullptr;
    _body = nullptr;
}

void Collider2D::Build() {
    _dirty = false;
    if (!_world) return;
    // The nearest enabled body up the hierarchy, unless that body is someone else's collider's own.
    Rigidbody2D* rb = nullptr;
    // Starts at the collider's own object, so a body there wins over one on a parent. A
    // Rigidbody2D without a Box2D body is passed over and the search goes on upwards.
    for (Object* o = object(); o && !rb; o = o->parent())
        if (auto* r = o->GetComponent<Rigidbody2D>(); r && r->native()) rb = r;
    if (_fixtures.size() || _ownBody || _rigidbody) RemoveShapes();
    Transform& t = transform();
    if (rb) {
        _rigidbody = rb;
        _body = rb->native();
        rb->_colliders.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec3 p = t.position();
        def.position.Set(p.x, p.y);
        def.angle = t.eulerAngles().z * DEG2RAD;
        _ownBody = _body = _world->native()->CreateBody(&def);
        _builtPosition = p.xy();
        _builtAngle = t.eulerAngles().z;
    }
    _builtScale = t.lossyScale();
    // Local to world, then world to body. With no rotation and unit scale, a collider at (5, 0) on
    // a body at (3, 0) has its origin at (2, 0) in the body's space.
    FixtureSink sink(*this, BodyFrame(_body).Inverse() * t.LocalToWorld());
    BuildShapes(sink);
    if (rb) rb->ApplyMass();
}

void Collider2D::FollowTransform() {
    Transform& t = transform();
    // Nothing along the chain of parents was set since the last look: the body is where it was.
    const uint64_t stamp = t.worldStamp();
    if (stamp == _followedStamp) return;
    _followedStamp = stamp;
    Vec3 s = t.lossyScale();
    // The scale is part of the fixtures' points, so moving the body cannot apply it. Sync tests
    // the dirty flag right after this call and rebuilds at once.
    if (s != _builtScale) {
        _dirty = true;
        return;
    }
    Vec2 p = t.position().xy();
    float angle = t.eulerAngles().z;
    if (p == _builtPosition && angle == _builtAngle) return;
    _builtPosition = p;
    _builtAngle = angle;
    _ownBody->SetTransform(b2Vec2(p.x, p.y), angle * DEG2RAD);
}

Bounds2D Collider2D::bounds() const {
    if (_world) _world->Sync();
    Vec2 at = object()->transform.position().xy();
    // With no fixtures the result is an empty box at the object's position, not one at the world
    // origin.
    if (_fixtures.empty() || !_body) return {at, at};
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    for (b2Fixture* f : _fixtures) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, _body->GetTransform(), i);
            if (first) box = part;
            else box.Combine(part);
            first = false;
        }
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (_world) _world->Sync();
    // Box2D's edge shapes contain no points, so a collider made only of edges answers false
    // everywhere.
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

}  // namespace engine
