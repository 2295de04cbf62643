/*
 * Keeps a Box2D wheel joint in step with the component's settings. OnEnable only registers with
 * the world; TryCreate builds the joint once both bodies exist, from the settings stored by then.
 * Setters that shape the joint drop it, so a later TryCreate builds it anew, while motor setters
 * change the live joint through ApplyMotor.
 */
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

WheelJoint2D::~WheelJoint2D() {
    if (_world) {
        RemoveJoint();
        _world->Unregister(this);
    }
}

void WheelJoint2D::OnEnable() {
    Scene* scene = object()->scene();
    if (!scene) return;
    _world = &PhysicsWorld::Of(*scene);
    _world->Register(this);
}

void WheelJoint2D::OnDisable() {
    if (!_world) return;
    RemoveJoint();
    _world->Unregister(this);
    _world = nullptr;
}

// Needs _world, so OnDisable calls it before clearing that pointer.
void WheelJoint2D::RemoveJoint() {
    if (_joint && _world) _world->native()->DestroyJoint(_joint);
    _joint = nullptr;
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connected = body;
    RemoveJoint();
}

void WheelJoint2D::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    RemoveJoint();
}

void WheelJoint2D::SetConnectedAnchor(Vec2 anchor) {
    _connectedAnchor = anchor;
    _autoConnectedAnchor = false;
    RemoveJoint();
}

void WheelJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConnectedAnchor = automatic;
    RemoveJoint();
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
    _suspension = suspension;
    RemoveJoint();
}

void WheelJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    ApplyMotor();
}

void WheelJoint2D::SetMotorSpeed(float degreesPerSecond) {
    _motorSpeed = degreesPerSecond;
    ApplyMotor();
}

void WheelJoint2D::SetMaxMotorTorque(float torque) {
    _maxMotorTorque = torque < 0 ? 0 : torque;
    ApplyMotor();
}

void WheelJoint2D::ApplyMotor() {
    if (!_joint) return;
    _joint->EnableMotor(_useMotor);
    // Box2D turns counter-clockwise for positive speeds; ours are clockwise positive.
    _joint->SetMotorSpeed(-_motorSpeed * DEG2RAD);
    _joint->SetMaxMotorTorque(_maxMotorTorque);
    // A sleeping body would not react to the new motor values until something else woke it.
    _joint->GetBodyA()->SetAwake(true);
    _joint->GetBodyB()->SetAwake(true);
}

float WheelJoint2D::jointSpeed() const { return _joint ? -_joint->GetJointAngularSpeed() * RAD2DEG : 0; }

// Can be called repeatedly: an existing joint counts as success, and a missing or identical body
// returns false with nothing changed, so a later call can try again.
bool WheelJoint2D::TryCreate() {
    if (_joint) return true;
    if (!_world) return false;
    auto* own = GetComponent<Rigidbody2D>();
    Rigidbody2D* wheel = _connected.Get();
    if (!own || !own->native() || !wheel || !wheel->native() || wheel == own) return false;
    if (wheel->_world != _world) return false;  // bodies of different scenes never join
    b2Body* a = own->native();
    b2Body* b = wheel->native();
    b2WheelJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.collideConnected = false;
    def.localAnchorA.Set(_anchor.x, _anchor.y);
    if (_autoConnectedAnchor) {
        // The anchor goes from this body to the world and into the wheel's frame: with unrotated
        // bodies at (0, 0) and (1, -1) and anchor (1, -1), the result is (0, 0).
        b2Vec2 local = b->GetLocalPoint(a->GetWorldPoint(def.localAnchorA));
        _connectedAnchor = {local.x, local.y};
    }
    def.localAnchorB.Set(_connectedAnchor.x, _connectedAnchor.y);
    float angle = _suspension.angle * DEG2RAD;
    // At 90 degrees the world axis is (0, 1); GetLocalVector turns it into this body's frame, and
    // the axis then turns with the body.
    def.localAxisA = a->GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
    def.localAxisA.Normalize();
    // Stiffness and damping are worked out from both bodies' masses at this moment.
    if (_suspension.frequency > 0) b2LinearStiffness(def.stiffness, def.damping, _suspension.frequency, _suspension.dampingRatio, a, b);
    else {
        def.enableLimit = true;  // rigid axle
        def.lowerTranslation = def.upperTranslation = 0;
    }
    def.enableMotor = _useMotor;
    def.motorSpeed = -_motorSpeed * DEG2RAD;
    def.maxMotorTorque = _maxMotorTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _joint = static_cast<b2WheelJoint*>(_world->native()->CreateJoint(&def));
    return true;
}

}  // namespace engine
