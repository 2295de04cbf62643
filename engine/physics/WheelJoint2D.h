#pragma once
// WheelJoint2D: holds `connectedBody` (the wheel) on a sprung axle of this object's
// Rigidbody2D (the car), free to turn, optionally driven by a motor. Made when both bodies
// exist; remade when one of them comes back.
//
// Motor speed is degrees per second, clockwise positive: a wheel turning at a positive speed
// rolls towards +x (right). Torque is in mass * units^2 / s^2.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class b2WheelJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// The spring of a wheel joint.
struct JointSuspension2D {
    // Oscillations per second of the spring (default 2); 0 makes the axle rigid.
    float frequency = 2;
    // 0 (bouncy) .. 1 (critically damped); default 0.7.
    float dampingRatio = 0.7f;
    // World direction of the spring travel in degrees (default 90: vertical).
    float angle = 90;
};

class WheelJoint2D : public Component {
public:
    ~WheelJoint2D() override;

    Rigidbody2D* connectedBody() const { return _connected.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Axle position on this body, in its object's local units (default its origin).
    Vec2 anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    // Axle position on the wheel; by default (auto) the wheel's point under `anchor` when made.
    Vec2 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    JointSuspension2D suspension() const { return _suspension; }
    void SetSuspension(JointSuspension2D suspension);

    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    // Target speed of the motor in degrees per second (clockwise positive).
    float motorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    // Strongest torque the motor may apply (default 10000).
    float maxMotorTorque() const { return _maxMotorTorque; }
    void SetMaxMotorTorque(float torque);
    // The wheel's actual turning speed relative to this body, degrees per second (clockwise positive).
    float jointSpeed() const;
    // True once the joint exists in the world.
    bool isConnected() const { return _joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "WheelJoint2D"; }

private:
    friend class PhysicsWorld;
    // Makes the joint when both bodies exist; true when it exists afterwards.
    bool TryCreate();
    void RemoveJoint();
    void ApplyMotor();

    Ref<Rigidbody2D> _connected;
    Vec2 _anchor{}, _connectedAnchor{};
    bool _autoConnectedAnchor = true;
    JointSuspension2D _suspension;
    bool _useMotor = true;
    float _motorSpeed = 0;
    float _maxMotorTorque = 10000;

    PhysicsWorld* _world = nullptr;
    b2WheelJoint* _joint = nullptr;
};

}  // namespace engine
