#pragma once
// Rigidbody2D: puts its object under the 2D physics. The colliders on its object and on its
// children (down to the next Rigidbody2D) are its shapes.
//
// Dynamic bodies move by forces, gravity and contacts and write their position and rotation
// back to the transform after every step; moving the transform by code teleports them.
// Kinematic bodies follow their transform, or MovePosition / MoveRotation, which sweep them
// to the target during the next step so they push dynamic bodies. Static bodies never move by
// themselves but follow their transform when code moves it.
//
// Velocities are world units per second; angles and angular velocities are degrees.
// Contacts need a dynamic body on one side: kinematic and static bodies never touch each other
// and raise no trigger reports between them, so a body that must report against static
// triggers (a flying vehicle, say) is Dynamic, with gravity scale 0 if it should not fall.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Multiplies the world's gravity for this body (default 1).
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Mass of the body; computed from the colliders' density unless set.
    float mass() const;
    // Sets the mass (the shapes' inertia is scaled to it); zero or less returns to the computed one.
    void SetMass(float mass);
    // Velocity damping per second (0: none, the default).
    float linearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // True keeps the body from turning.
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Position and rotation of the body in the world (the transform's after a step).
    Vec2 position() const;
    float rotation() const;

    // Pushes the body: a force in units * mass / s^2, or an impulse in units * mass / s.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Shorthand for AddForce(impulse, ForceMode2D::Impulse).
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    // Kinematic bodies: arrive at `position` (or `angle` degrees) at the end of the next step.
    void MovePosition(Vec2 position);
    void MoveRotation(float angle);

    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Rigidbody2D"; }

    // --- used by the physics module
    b2Body* native() const { return _body; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class WheelJoint2D;
    void ApplyMass();
    void ApplySettings();
    void PushTransformIfMoved();
    void BeginStep(float dt);
    void EndStep();
    void RemoveBody();

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    float _mass = 0;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    Vec2 _pendingVelocity{};
    float _pendingAngular = 0;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    Vec2 _writtenPosition{};
    float _writtenAngle = 0;
    bool _hasMoveTarget = false, _hasRotateTarget = false;
    Vec2 _moveTarget{};
    float _rotateTarget = 0;
    Vec2 _savedVelocity{};
    float _savedAngular = 0;
};

}  // namespace engine
