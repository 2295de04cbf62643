/*
 * Mirrors a component's settings and transform into a Box2D body and carries the result back.
 * OnEnable creates the body and OnDisable destroys it; in between, setters store a value and pass
 * it on, and without a body the stored values wait for the next OnEnable. Around a world step,
 * PushTransformIfMoved takes in moves made by code, BeginStep turns move targets into velocities,
 * and EndStep restores those velocities and writes the pose to the transform. _writtenPosition and
 * _writtenAngle hold the last pose both sides agreed on, which tells outside moves from the body's
 * own.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2BodyType NativeType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_staticBody;
}
}  // namespace

// OnDisable clears _world, so this cleans up only when the component dies while still enabled.
Rigidbody2D::~Rigidbody2D() {
    if (_world) {
        RemoveBody();
        _world->Unregister(this);
    }
}

void Rigidbody2D::OnEnable() {
    Scene* scene = object()->scene();
    if (!scene) return;
    _world = &PhysicsWorld::Of(*scene);
    b2BodyDef def;
    def.type = NativeType(_type);
    Vec3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = transform().eulerAngles().z * DEG2RAD;
    def.linearVelocity.Set(_pendingVelocity.x, _pendingVelocity.y);
    def.angularVelocity = _pendingAngular * DEG2RAD;
    _body = _world->native()->CreateBody(&def);
    // Recording the starting pose keeps PushTransformIfMoved from taking it for a move.
    _writtenPosition = p.xy();
    _writtenAngle = transform().eulerAngles().z;
    ApplySettings();
    _world->Register(this);
    // Colliders here and below move onto this body (they rebuild at the next step or query).
    for (Collider2D* c : object()->GetComponentsInChildren<Collider2D>()) c->MarkDirty();
}

void Rigidbody2D::OnDisable() {
    if (!_world) return;
    // The velocities are read before RemoveBody, because without a body the getters return these
    // pending values; the next OnEnable starts the new body with them.
    _pendingVelocity = velocity();
    _pendingAngular = angularVelocity();
    RemoveBody();
    _world->Unregister(this);
    _world = nullptr;
}

// Walks a copy of _colliders, so the list may change while shapes are removed. The body goes last,
// and _body becomes null so the other methods fall back to stored values.
void Rigidbody2D::RemoveBody() {
    // Colliders leave first so their contacts end while they are still whole.
    for (Collider2D* c : std::vector<Collider2D*>(_colliders)) {
        c->RemoveShapes();
        c->MarkDirty();
    }
    _colliders.clear();
    if (_body) _world->native()->DestroyBody(_body);
    _body = nullptr;
}

void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetType(NativeType(_type));
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_linearDrag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetFixedRotation(_freezeRotation);
    // SetType and SetFixedRotation can make Box2D recompute the mass from the shapes, so a set
    // mass is applied after them.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Starting from the shapes' own mass keeps repeated calls from scaling an already scaled
    // inertia.
    _body->ResetMassData();
    if (_mass <= 0) return;
    b2MassData md;
    _body->GetMassData(&md);
    if (md.mass > 0) {
        // With a computed mass of 2 and _mass 6, k is 3 and the inertia triples, as if every shape
        // had grown denser alike.
        float k = _mass / md.mass;
        md.I *= k;
    } else {
        md.I = 0;
    }
    md.mass = _mass;
    _body->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
    if (!_body) return _pendingVelocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    _pendingVelocity = v;
    if (_body) _body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const { return _body ? _body->GetAngularVelocity() * RAD2DEG : _pendingAngular; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _pendingAngular = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

float Rigidbody2D::mass() const { return _body ? _body->GetMass() : _mass; }

void Rigidbody2D::SetMass(float m) {
    _mass = m;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    _linearDrag = drag < 0 ? 0 : drag;
    if (_body) _body->SetLinearDamping(_linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag < 0 ? 0 : drag;
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);
}

Vec2 Rigidbody2D::position() const {
    if (!_body) return transform().position().xy();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return _body ? _body->GetAngle() * RAD2DEG : transform().eulerAngles().z; }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!_body) return;
    // The true argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else _body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 p, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(p.x, p.y), true);
    else _body->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(p.x, p.y), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyAngularImpulse(torque, true);
    else _body->ApplyTorque(torque, true);
}

// Only notes the target; BeginStep acts on it, and a second call before then replaces it.
void Rigidbody2D::MovePosition(Vec2 p) {
    _moveTarget = p;
    _hasMoveTarget = true;
}

void Rigidbody2D::MoveRotation(float angle) {
    _rotateTarget = angle;
    _hasRotateTarget = true;
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::PushTransformIfMoved() {
    if (!_body) return;
    Vec2 p = transform().position().xy();
    float angle = transform().eulerAngles().z;
    if (p == _writtenPosition && angle == _writtenAngle) return;
    _body->SetTransform(b2Vec2(p.x, p.y), angle * DEG2RAD);
    _body->SetAwake(true);
    _writtenPosition = p;
    _writtenAngle = angle;
}

void Rigidbody2D::BeginStep(float dt) {
    if (!_body || (!_hasMoveTarget && !_hasRotateTarget) || dt <= 0) return;
    // Box2D does not move static bodies by velocity, so they jump to the target.
    if (_type == RigidbodyType2D::Static) {
        _body->SetTransform(_hasMoveTarget ? b2Vec2(_moveTarget.x, _moveTarget.y) : _body->GetPosition(),
                            _hasRotateTarget ? _rotateTarget * DEG2RAD : _body->GetAngle());
        _hasMoveTarget = _hasRotateTarget = false;
        return;
    }
    // Sweep to the target during this step, then give back the velocity the body had.
    _savedVelocity = velocity();
    _savedAngular = angularVelocity();
    if (_hasMoveTarget) {
        b2Vec2 d = b2Vec2(_moveTarget.x, _moveTarget.y) - _body->GetPosition();
        // A body 1 unit from its target gets 50 units per second at dt 0.02, covering the distance
        // in that step.
        _body->SetLinearVelocity((1.0f / dt) * d);
    }
    if (_hasRotateTarget) _body->SetAngularVelocity((_rotateTarget * DEG2RAD - _body->GetAngle()) / dt);
    _body->SetAwake(true);
}

void Rigidbody2D::EndStep() {
    if (!_body) return;
    if (_hasMoveTarget || _hasRotateTarget) {
        // Only a velocity that BeginStep replaced is restored; a body moved but not rotated keeps
        // the spin the step gave it.
        if (_hasMoveTarget) _body->SetLinearVelocity(b2Vec2(_savedVelocity.x, _savedVelocity.y));
        if (_hasRotateTarget) _body->SetAngularVelocity(_savedAngular * DEG2RAD);
        _hasMoveTarget = _hasRotateTarget = false;
    }
    if (_type == RigidbodyType2D::Static) return;
    b2Vec2 p = _body->GetPosition();
    Transform& t = transform();
    Vec3 world = t.position();
    // World z and the x and y angles are kept, since the simulation knows only the plane.
    t.SetPosition({p.x, p.y, world.z});
    Vec3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, _body->GetAngle() * RAD2DEG});
    // Read back rather than taken from the body, so rounding in the transform does not look like a
    // move by code.
    _writtenPosition = t.position().xy();
    _writtenAngle = t.eulerAngles().z;
}

}  // namespace engine
