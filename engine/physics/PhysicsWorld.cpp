/*
 * Owns the Box2D world of one scene, steps it on the fixed-step hook and reports contacts to
 * listeners. Before a step or a query, Sync brings bodies, colliders and joints up to date with
 * their objects. While Box2D runs, its callbacks only record events and count touching fixtures
 * per collider pair; DeliverEvents calls the listeners once the step is over and the bodies have
 * ended theirs. Colliders, bodies and joints are held as raw pointers, so each must unregister
 * before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

enum class EventKind { Enter, Stay, Exit };

}  // namespace

// Being both listeners, this object hears of contacts and of joints and fixtures that vanish along
// with a body. It may not change the Box2D world from these callbacks, since the world is locked
// during a step.
struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
    // One pair of colliders in contact; several fixture contacts (a capsule's parts) count once.
    struct Pair {
        Ref<Collider2D> a, b;
        int touching = 0;
        bool trigger = false;
        bool fresh = true;  // entered during the current step: no stay report yet
        Vec2 point, normal, relativeVelocity;  // normal from a towards b
    };
    struct Event {
        EventKind kind;
        bool trigger;
        Ref<Collider2D> a, b;
        Vec2 point, normal, relativeVelocity;
    };

    explicit Impl(PhysicsWorld& owner) : world(b2Vec2(DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y)), self(owner) {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
    }

    // The smaller serial comes first, so the key is the same whichever fixture Box2D calls A.
    static std::pair<uint64_t, uint64_t> Key(Collider2D* a, Collider2D* b) {
        uint64_t x = a->_serial, y = b->_serial;
        return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    }

    // Box2D calls these inside Step and while fixtures are destroyed: record only.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b || a == b) return;
        auto key = Key(a, b);
        Pair& p = pairs[key];
        // Only the first touching fixture opens the pair. A capsule resting on its box and one end
        // circle raises the count to 2 but reports a single enter.
        if (p.touching++ > 0) return;
        bool swap = a->_serial > b->_serial;  // store in key order so a later end finds the same sides
        p.a = swap ? b : a;
        p.b = swap ? a : b;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        p.fresh = true;
        p.point = {};
        p.normal = {};
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        // Triggers have no manifold points, so their relative velocity is taken at the centre of
        // mass of fixture A's body.
        b2Vec2 at = ba->GetWorldCenter();
        if (!p.trigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            p.point = {m.points[0].x, m.points[0].y};
            p.normal = {m.normal.x, m.normal.y};
            at = m.points[0];
        }
        b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
        p.relativeVelocity = {rel.x, rel.y};
        // The values so far run from fixture A to fixture B. If A has serial 7 and B has serial 3,
        // the pair stores B as its a, so both vectors must be turned round to still run from a to
        // b.
        if (swap) {
            p.normal = -p.normal;
            p.relativeVelocity = -p.relativeVelocity;
        }
        events.push_back({EventKind::Enter, p.trigger, p.a, p.b, p.point, p.normal, p.relativeVelocity});
    }

    void EndContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        auto it = pairs.find(Key(a, b));
        if (it == pairs.end()) return;
        Pair& p = it->second;
        // The exit waits until the last touching fixture has parted. It carries the point, normal
        // and velocity stored at the enter, and is recorded before the erase because p lives in
        // the map.
        if (--p.touching > 0) return;
        events.push_back({EventKind::Exit, p.trigger, p.a, p.b, p.point, p.normal, p.relativeVelocity});
        pairs.erase(it);
    }

    void SayGoodbye(b2Joint* joint) override {
        // Box2D calls this when a joint is destroyed along with one of its bodies. The null
        // pointer makes the next Sync try to create the joint again.
        if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) j->_joint = nullptr;
    }

    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) {
            // Called when a body is destroyed with fixtures still on it. Dropping the pointer
            // keeps a later RemoveShapes from calling into the dead body, and the dirty mark lets
            // the collider find another body at the next build.
            std::erase(c->_fixtures, fixture);
            c->MarkDirty();
        }
    }

    b2World world;
    PhysicsWorld& self;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<WheelJoint2D*> joints;
    // Ordered by serials, so stay reports come out in the same order from step to step.
    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs;
    std::vector<Event> events;
    // Read only by the shortcut in Step, to save looking through all colliders; Sync tests each
    // collider's own flag.
    bool anyDirty = false;
};

// Creates the world on first use, whereas Find returns null if the scene has none yet.
PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (auto* w = scene.GetAttachment<PhysicsWorld>()) return *w;
    return *scene.AddAttachment(std::make_unique<PhysicsWorld>(Runtime::Current()));
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.GetAttachment<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _impl(std::make_unique<Impl>(*this)), _runtime(runtime) {
    // The hook captures this, so the destructor has to remove it before anything else goes.
    _hook = _runtime.AddHook(Phase::FixedStep, [this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    _runtime.RemoveHook(_hook);
    // Components outliving their scene's world (never in normal teardown) must not reach it.
    for (Collider2D* c : _impl->colliders) {
        c->_world = nullptr;
        c->_body = c->_ownBody = nullptr;
        c->_fixtures.clear();
    }
    for (Rigidbody2D* b : _impl->bodies) {
        b->_world = nullptr;
        b->_body = nullptr;
    }
    for (WheelJoint2D* j : _impl->joints) {
        j->_world = nullptr;
        j->_joint = nullptr;
    }
    _impl->world.SetContactListener(nullptr);
    _impl->world.SetDestructionListener(nullptr);
}

b2World* PhysicsWorld::native() const { return &_impl->world; }

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = _impl->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { _impl->world.SetGravity(b2Vec2(g.x, g.y)); }

int PhysicsWorld::BodyCount() const { return _impl->world.GetBodyCount(); }

size_t PhysicsWorld::ContactCount() const { return _impl->pairs.size(); }

void PhysicsWorld::Register(Rigidbody2D* body) { _impl->bodies.push_back(body); }
void PhysicsWorld::Unregister(Rigidbody2D* body) { std::erase(_impl->bodies, body); }
void PhysicsWorld::Register(Collider2D* collider) {
    _impl->colliders.push_back(collider);
    _impl->anyDirty = true;
}
void PhysicsWorld::MarkDirty() { _impl->anyDirty = true; }
void PhysicsWorld::Unregister(Collider2D* collider) { std::erase(_impl->colliders, collider); }
void PhysicsWorld::Register(WheelJoint2D* joint) { _impl->joints.push_back(joint); }
void PhysicsWorld::Unregister(WheelJoint2D* joint) { std::erase(_impl->joints, joint); }

void PhysicsWorld::Sync() {
    Impl& m = *_impl;
    m.anyDirty = false;
    // The order matters: bodies take their moved transforms first because Build measures a
    // collider's shape against its body's pose, and joints come last because they connect bodies.
    // Nothing called here may register or unregister, as that would invalidate the loops.
    for (Rigidbody2D* b : m.bodies) b->PushTransformIfMoved();
    for (Collider2D* c : m.colliders) {
        if (c->_ownBody) c->FollowTransform();  // may mark it dirty when its scale changed
        if (c->_dirty) c->Build();
    }
    for (WheelJoint2D* j : m.joints)
        if (!j->_joint) j->TryCreate();
}

void PhysicsWorld::Step(float dt) {
    Impl& m = *_impl;
    // Bodies without dynamics never touch one another: with nothing else in the world the step
    // changes nothing, and their places are brought up to date when a query asks (Sync).
    if (m.bodies.empty() && m.joints.empty() && m.pairs.empty() && m.events.empty()) {
        // Pending shapes are still built here, though static bodies are not moved. The test on
        // events above matters too: exits recorded after the last body went away still have to be
        // delivered.
        if (m.anyDirty) {
            m.anyDirty = false;
            for (Collider2D* c : m.colliders)
                if (c->_dirty) c->Build();
        }
        return;
    }
    Sync();
    for (Rigidbody2D* b : m.bodies) b->BeginStep(dt);
    m.world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // Parents write before their children: a wheel under its truck lands where its body is.
    std::vector<std::pair<int, Rigidbody2D*>> order;
    order.reserve(m.bodies.size());
    // Depth counts the parents: 0 for a root object, 1 for its child. The stable sort keeps bodies
    // of equal depth in the order they registered.
    for (Rigidbody2D* b : m.bodies) {
        int depth = 0;
        for (Object* o = b->object()->parent(); o; o = o->parent()) ++depth;
        order.emplace_back(depth, b);
    }
    std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) b->EndStep();
    DeliverEvents();
}

namespace {

// Calls `fn` on every active and enabled contact listener of the collider's side.
template <class Fn>
void ForEachListener(Collider2D* own, Fn fn) {
    // Listeners are gathered before any is called, because a callback may add or remove components
    // and upset the loop over them. Holding them as Ref lets the loop below notice those destroyed
    // meanwhile.
    std::vector<Ref<Component>> targets;
    auto collect = [&](Object* o) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (dynamic_cast<IContactListener2D*>(c)) targets.emplace_back(c);
        }
    };
    collect(own->object());
    // When the body sits on the collider's own object, collecting again would call its listeners
    // twice.
    if (Rigidbody2D* rb = own->attachedRigidbody(); rb && rb->object() != own->object()) collect(rb->object());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        // Tested just before each call, so a listener disabled by an earlier one is skipped.
        if (!c || !c->isActiveAndEnabled()) continue;
        InvokeGuarded(*c, "OnContact", [&] { fn(*dynamic_cast<IContactListener2D*>(c)); });
    }
}

void DeliverSide(EventKind kind, bool trigger, Collider2D* own, Collider2D* other, Vec2 point, Vec2 normal, Vec2 relative) {
    // A side whose own collider is gone gets no report. If only the other one is gone, the report
    // still goes out with null for the other collider, object and body, so the survivor learns of
    // the exit.
    if (!own || !own->object()) return;
    Collision2D info;
    info.collider = own;
    info.otherCollider = other;
    info.otherObject = other ? other->object() : nullptr;
    info.otherRigidbody = other ? other->attachedRigidbody() : nullptr;
    info.point = point;
    info.normal = normal;
    info.relativeVelocity = relative;
    ForEachListener(own, [&](IContactListener2D& l) {
        if (trigger) {
            if (kind == EventKind::Enter) l.OnTriggerEnter2D(info);
            else if (kind == EventKind::Stay) l.OnTriggerStay2D(info);
            else l.OnTriggerExit2D(info);
        } else {
            if (kind == EventKind::Enter) l.OnCollisionEnter2D(info);
            else if (kind == EventKind::Stay) l.OnCollisionStay2D(info);
            else l.OnCollisionExit2D(info);
        }
    });
}

}  // namespace

void PhysicsWorld::DeliverEvents() {
    Impl& m = *_impl;
    // Callbacks may disable or destroy colliders, which records new exits. Taking the list first
    // keeps this loop intact and leaves those exits for the next delivery.
    auto events = std::move(m.events);
    m.events.clear();
    // A pair entered in this step only loses its fresh mark, so its first stay comes one step
    // after its enter. This loop finishes before any callback runs, because a callback can erase
    // pairs from the map.
    for (auto& [key, p] : m.pairs) {
        if (p.fresh) {
            p.fresh = false;
            continue;
        }
        events.push_back({EventKind::Stay, p.trigger, p.a, p.b, p.point, p.normal, p.relativeVelocity});
    }
    // Each event is told twice, once from each side. If a falls at 5 units per second onto a
    // resting b, the stored normal is (0, -1) and the velocity of b minus a is (0, 5); a is given
    // (0, 1) and (0, 5), b is given (0, -1) and (0, -5).
    for (auto& e : events) {
        // The normal is stored from a towards b: a sees it pointing from b to itself reversed.
        DeliverSide(e.kind, e.trigger, e.a.Get(), e.b.Get(), e.point, -e.normal, e.relativeVelocity);
        DeliverSide(e.kind, e.trigger, e.b.Get(), e.a.Get(), e.point, e.normal, -e.relativeVelocity);
    }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point) {
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<Collider2D*> hits;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // One collider can own several fixtures, so it is added only once even where a
            // capsule's box and circle overlap. Triggers are found as well as solid colliders.
            if (c && f->TestPoint(p) && std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
            return true;
        }
    } q;
    q.p = b2Vec2(point.x, point.y);
    b2AABB box;
    // The small box only gathers candidates by their bounding boxes; TestPoint above makes the
    // exact decision.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    _impl->world.QueryAABB(&q, box);
    Physics2D::SortFrontToBack(q.hits);
    return q.hits;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point) {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
