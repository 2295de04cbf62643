#pragma once
// PhysicsWorld: the Box2D world of one loaded scene, hung on the scene as an attachment and
// stepped in Phase::FixedStep (50 Hz). Each step: pending shapes and joints are built, bodies
// without dynamics follow their transforms, Box2D steps, dynamic bodies write their transforms,
// and then the contact callbacks of that step are delivered. Nothing touches the world from
// inside a Box2D callback: contacts are recorded there and reported after the step. A world of
// bodies without dynamics alone (no rigidbodies, joints or contacts) only builds pending shapes:
// such bodies never touch one another, and queries bring their places up to date.
//
// Bodies of different scenes never touch. Queries across all loaded scenes are in Physics2D.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Runtime;
class WheelJoint2D;

class PhysicsWorld : public Scene::Attachment {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    // Earth gravity in units per second squared, pointing down.
    static constexpr Vec2 DEFAULT_GRAVITY{0, -9.81f};

    // The world of `scene`, made on first use.
    static PhysicsWorld& Of(Scene& scene);
    // The world of `scene`, or null when it has none yet.
    static PhysicsWorld* Find(const Scene& scene);

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Runs one step of `dt` seconds with its transform sync and contact callbacks.
    void Step(float dt);
    // Builds pending shapes and joints and moves bodies to transforms changed by code since the
    // last step. Queries call it, so they see what was set up this frame.
    void Sync();

    // The collider drawn in front among those containing `point` (triggers included), or null.
    Collider2D* OverlapPoint(Vec2 point);
    // Every collider containing `point`, front-most first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point);

    // Bodies in the Box2D world (own static bodies of colliders included).
    int BodyCount() const;
    // Pairs of colliders touching or overlapping now.
    size_t ContactCount() const;

    // --- used by the physics components
    b2World* native() const;
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    // A collider's shapes are to be built anew.
    void MarkDirty();
    void Register(WheelJoint2D* joint);
    void Unregister(WheelJoint2D* joint);
    uint64_t NextSerial() { return ++_serial; }

private:
    struct Impl;
    void DeliverEvents();
    std::unique_ptr<Impl> _impl;
    Runtime& _runtime;
    int _hook = 0;
    uint64_t _serial = 0;
};

}  // namespace engine
