#pragma once
// Collider2D: the base of the 2D colliders. A collider gives its object a shape in the physics
// world of its scene. It joins the Rigidbody2D on its object or nearest parent; without one it
// gets a static body of its own that follows its object's transform.
//
// Shapes are built lazily (at the next step or query) from the values set through the setters,
// so values set right after AddComponent take effect. A collider on a child object of its body
// keeps the pose it had when built; call Refresh() after moving it relative to its body.
// A disabled collider has no shape; one disabled in mid-contact reports the exits. Changing
// the shape or the trigger flag rebuilds it: a contact in progress reports an exit and, at the
// next step, a new enter.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct Affine2;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Offset of the shape from the object's origin, in the object's local units.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // A trigger reports overlaps (OnTrigger*) and does not push anything.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Mass per square unit for bodies that compute their mass (default 1).
    float density() const { return _density; }
    void SetDensity(float density);
    // Coulomb friction, usually 0..1 (default 0.4).
    float friction() const { return _friction; }
    void SetFriction(float friction);
    // Restitution 0..1 (0: no bounce, the default).
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, or null when it is static on its own.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape (at the object's position when it has no shape).
    Bounds2D bounds() const;
    // True when the world point lies inside the shape.
    bool OverlapPoint(Vec2 point) const;
    // Rebuilds the shape at the next step or query (after moving it relative to its body).
    void Refresh();
    // Fixtures in the Box2D world now (0 while disabled or not yet built).
    size_t ShapeCount() const { return _fixtures.size(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Receives the shapes of a collider in its object's local space (offset included).
    class ShapeSink {
    public:
        virtual ~ShapeSink() = default;
        // A convex polygon of 3 to 8 points in either winding.
        virtual void Polygon(const Vec2* points, int count) = 0;
        virtual void Circle(Vec2 center, float radius) = 0;
        // A two-sided segment.
        virtual void Edge(Vec2 a, Vec2 b) = 0;
    };
    // Describes the shape; called when the collider is (re)built.
    virtual void BuildShapes(ShapeSink& sink) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class Physics2D;
    class FixtureSink;
    // Makes the fixtures on the right body; called by the world while building.
    void Build();
    // Removes the fixtures (contacts end) and the own body.
    void RemoveShapes();
    // Moves the own static body to the transform when it changed.
    void FollowTransform();
    void MarkDirty();

    Vec2 _offset{};
    bool _isTrigger = false;
    float _density = 1;
    float _friction = 0.4f;
    float _bounciness = 0;

    PhysicsWorld* _world = nullptr;
    b2Body* _ownBody = nullptr;
    b2Body* _body = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    bool _dirty = false;
    uint64_t _serial = 0;
    Vec2 _builtPosition{};
    float _builtAngle = 0;
    Vec3 _builtScale{1, 1, 1};
    uint64_t _followedStamp = 0;  // the transform's worldStamp when FollowTransform last looked
};

}  // namespace engine
