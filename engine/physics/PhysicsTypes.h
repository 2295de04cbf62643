#pragma once
// Shared records of the 2D physics: body types, force modes, contact reports, the listener
// interface for contact callbacks and the draw-order key that point queries sort by.
//
// Units: world units (1 unit = 100 pixels at 1920 x 1080; Box2D treats one unit as one metre),
// seconds, degrees for angles given to or read from components.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/EnumTable.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

// How a body moves: pushed by forces, moved by code, or never.
#define RIGIDBODY_TYPE_2D_VALUES(X) X(Dynamic, 0) X(Kinematic, 1) X(Static, 2)
RH_ENUM_DECLARE(RigidbodyType2D, int32_t, RIGIDBODY_TYPE_2D_VALUES)

// How AddForce and AddTorque apply: spread over the step, or as an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// Axis along which a capsule is long.
enum class CapsuleDirection2D { Vertical, Horizontal };

// One contact report, seen from one side: `collider` is the listener's own collider.
struct Collision2D {
    // The listener's own collider.
    Collider2D* collider = nullptr;
    // The collider touched; null when it was destroyed before the report was delivered.
    Collider2D* otherCollider = nullptr;
    // The other collider's object, and its body when it has a Rigidbody2D (else null).
    Object* otherObject = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Contact point in world units when the contact began (zero for trigger overlaps).
    Vec2 point;
    // Unit normal at the contact, pointing from the other collider towards this one.
    Vec2 normal;
    // The other body's velocity minus this body's when the contact began (units per second).
    Vec2 relativeVelocity;
};

// Implemented by components that want contact callbacks. They are delivered after the physics
// step (never inside it) to every active and enabled component implementing this interface on
// the collider's object and, when different, on its Rigidbody2D's object. A component may
// move, enable, disable or destroy anything from these callbacks.
class IContactListener2D {
public:
    virtual ~IContactListener2D() = default;
    // Two solid colliders started, kept and stopped touching.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // A trigger and another collider started, kept and stopped overlapping.
    virtual void OnTriggerEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerStay2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerExit2D(const Collision2D& /*collision*/) {}
};

// Where a collider's object is drawn, for point queries that must answer "what is in front".
// A higher sorting layer is in front; within a layer a higher order; then the smaller world z
// (nearer the camera); then the collider enabled later.
struct DrawOrderKey {
    int sortingLayer = 0;
    int orderInLayer = 0;
    float z = 0;
    uint64_t serial = 0;
    // True when `a` is drawn in front of `b`.
    static bool InFront(const DrawOrderKey& a, const DrawOrderKey& b);
};

// A world-space axis-aligned box.
struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
