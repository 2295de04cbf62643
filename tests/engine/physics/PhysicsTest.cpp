// The 2D physics behind components: a motor-driven truck on wheel joints, trigger and collision
// reports after the step, colliders that go away in mid-contact, and point queries in draw order.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

using namespace engine;

namespace {

// Writes "Kind:Other" for every contact callback its object receives.
class ContactRecorder : public Component, public IContactListener2D {
public:
    // The log is kept by reference and has to outlive the contacts. Tests that look at both sides
    // give each object its own list.
    explicit ContactRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c); }
    // Stays come again and again while a contact lasts, so they are counted and not logged;
    // otherwise the logs could not be compared with short fixed lists.
    void OnCollisionStay2D(const Collision2D& c) override { ++stays; last = c; }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter2D(const Collision2D& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay2D(const Collision2D&) override { ++stays; }
    void OnTriggerExit2D(const Collision2D& c) override { Add("TriggerExit", c); }
    int stays = 0;
    Collision2D last;
    // Exits are also kept apart, because `last` is overwritten by whichever report comes next.
    Collision2D lastExit;

private:
    void Add(const char* kind, const Collision2D& c) {
        // When the other object was destroyed during the contact there is no name left to read,
        // and the entry says "(gone)".
        _log.push_back(std::string(kind) + ":" + (c.otherObject ? c.otherObject->name : std::string("(gone)")));
        if (std::string(kind).find("Exit") != std::string::npos) lastExit = c;
        last = c;
    }
    std::vector<std::string>& _log;
};

int Count(const std::vector<std::string>& log, const std::string& entry) { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

// The log is declared before the runtime and so is destroyed after it, together with the objects
// and their recorders that the runtime holds.
struct PhysicsTest : ::testing::Test {
    std::vector<std::string> log;
    Runtime runtime;
    Scene* scene = runtime.scenes().CreateScene("Physics");

    Object* Ground(float y = 0) {
        Object* g = scene->CreateRoot("Ground");
        g->transform.SetLocalPosition({0, y, 0});
        // A flat line without a Rigidbody2D, so it stays put. It is long enough that the truck
        // never reaches its end.
        g->AddComponent<EdgeCollider2D>()->SetPoints({{-50, 0}, {400, 0}});
        return g;
    }
    // Gives the object a body but no shape; each test adds the collider it needs.
    Object* Body(const std::string& name, Vec2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        Object* o = scene->CreateRoot(name);
        o->transform.SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return o;
    }
    // Turns seconds into frames at 60 per second; adding 0.5 rounds to the nearest whole frame, so
    // 0.5 s is 30 and 1.5 s is 90.
    void Seconds(double s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(PhysicsTest, MotorDrivenTruckOnTwoWheelJointsReachesSteadySpeedToTheRight) {
    // Wheels as scene roots, and as children of the truck (as a truck template lays them out).
    for (bool wheelsAreChildren : {false, true}) {
        SCOPED_TRACE(wheelsAreChildren ? "wheels under the truck" : "wheels at the root");
        Object* ground = Ground();
        Object* truck = scene->CreateRoot("Truck");
        truck->transform.SetLocalPosition({0, 1, 0});
        truck->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
        // Under the truck the wheels' bodies come first, so the truck's body is enabled last.
        if (!wheelsAreChildren) truck->AddComponent<Rigidbody2D>();
        const float radius = 0.3f, motor = 300;  // degrees per second
        std::vector<WheelJoint2D*> joints;
        std::vector<Object*> wheels;
        for (float x : {-0.7f, 0.7f}) {
            const char* name = x < 0 ? "RearWheel" : "FrontWheel";
            Object* wheel = wheelsAreChildren ? truck->CreateChild(name) : Body(name, {});
            if (wheelsAreChildren) wheel->AddComponent<Rigidbody2D>();
            // SetPosition takes world coordinates, so both layouts put the wheel in the same
            // place. The truck is at y 1 and the joint's anchor at -0.55, which meets the wheel's
            // centre at 0.45.
            wheel->transform.SetPosition({x, 0.45f, 0});
            wheel->AddComponent<CircleCollider2D>()->SetRadius(radius);
            // The wheels need grip: if they slipped, the truck would be slower than the speed
            // expected below.
            wheel->GetComponent<Collider2D>()->SetFriction(1);
            auto* joint = truck->AddComponent<WheelJoint2D>();
            // In the second layout the truck has no body yet at this point, so the joint can be
            // made only once the body is added after the loop. The isConnected check covers that.
            joint->SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
            joint->SetAnchor({x, -0.55f});
            joint->SetSuspension({4, 0.7f, 90});
            joint->SetMaxMotorTorque(1000);
            joint->SetMotorSpeed(motor);
            joints.push_back(joint);
            wheels.push_back(wheel);
        }
        if (wheelsAreChildren) truck->AddComponent<Rigidbody2D>();
        Seconds(4);
        ASSERT_TRUE(joints[0]->isConnected());
        auto* body = truck->GetComponent<Rigidbody2D>();
        float v4 = body->velocity().x, x4 = truck->transform.position().x;
        Seconds(1);
        float v5 = body->velocity().x, x5 = truck->transform.position().x;
        // 300 degrees per second is about 5.24 radians per second; times the radius of 0.3 that is
        // about 1.57 units per second.
        const float expected = motor * DEG2RAD * radius;  // rolling without slipping
        EXPECT_NEAR(v5, expected, expected * 0.05f);
        EXPECT_NEAR(v4, v5, expected * 0.02f);             // steady
        // Over exactly one second the distance travelled equals the speed, so the same number
        // serves for both checks.
        EXPECT_NEAR(x5 - x4, expected, expected * 0.05f);  // the transform follows the body
        EXPECT_NEAR(joints[1]->jointSpeed(), motor, motor * 0.05f);
        // The suspension holds the chassis above the wheels, upright, the wheels on their axles.
        EXPECT_GT(truck->transform.position().y, 0.6f);
        EXPECT_NEAR(truck->transform.eulerAngles().z, 0, 2);
        EXPECT_NEAR(wheels[1]->transform.position().x - x5, 0.7f, 0.02f);
        EXPECT_NEAR(wheels[1]->transform.position().y, radius, 0.02f);

        // A motor told to hold speed 0 works as a brake, and the truck comes to rest instead of
        // rolling on.
        for (auto* j : joints) j->SetMotorSpeed(0);
        Seconds(3);
        EXPECT_NEAR(body->velocity().x, 0, 0.05f);
        // Destroy waits for the end of the frame, so all these pointers are still valid here even
        // when the wheels are children of the truck. The step then clears the scene before the
        // second layout is built.
        Destroy(ground);
        Destroy(truck);
        for (Object* w : wheels) Destroy(w);
        runtime.StepFrames(1);
    }
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOncePerPassingBody) {
    Object* gate = scene->CreateRoot("Gate");
    auto* box = gate->AddComponent<BoxCollider2D>();
    // The gate reaches from x -0.5 to 0.5. At 5 units per second the ball goes from -3 to 2 in the
    // first second and is through, while the capsule has come from -5 to 0 and is right in the
    // middle.
    box->SetSize({1, 4});
    box->SetTrigger(true);
    auto* gateRecorder = gate->AddComponent<ContactRecorder>(log);
    std::vector<std::string> ballLog;
    Object* ball = Body("Ball", {-3, 0.5f});
    ball->AddComponent<CircleCollider2D>();
    auto* ballRecorder = ball->AddComponent<ContactRecorder>(ballLog);
    Object* capsule = Body("Capsule", {-5, -0.5f});  // a capsule is three Box2D shapes: still one report
    capsule->AddComponent<CapsuleCollider2D>()->SetSize({0.6f, 1.2f});
    for (Object* o : {ball, capsule}) {
        // Without gravity both bodies keep their height and speed, so their positions follow
        // directly from the time.
        o->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        o->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    }
    Seconds(1);
    EXPECT_EQ(Count(log, "TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count(log, "TriggerEnter:Capsule"), 1);
    EXPECT_EQ(Count(log, "TriggerExit:Ball"), 1);
    EXPECT_EQ(Count(log, "TriggerExit:Capsule"), 0);  // still inside after 1 s (it started 2 units further)
    Seconds(1);
    // The full list also fixes the order: the ball has left before the capsule enters.
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball", "TriggerEnter:Capsule", "TriggerExit:Capsule"}));
    EXPECT_EQ(ballLog, (std::vector<std::string>{"TriggerEnter:Gate", "TriggerExit:Gate"}));
    EXPECT_GT(gateRecorder->stays, 0);
    EXPECT_GT(ballRecorder->stays, 0);
    // A trigger pushes nothing.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 5, 1e-4f);
    // Both bodies are far past the gate by now, so no pair may be left in the world's bookkeeping.
    EXPECT_EQ(PhysicsWorld::Of(*scene).ContactCount(), 0u);
}

TEST_F(PhysicsTest, CollisionReportsPointNormalAndRelativeVelocitySeenFromEachSide) {
    Object* ground = Ground();
    std::vector<std::string> groundLog;
    auto* groundRecorder = ground->AddComponent<ContactRecorder>(groundLog);
    // The box is one unit high, so it falls 1.5 units before its lower face meets the ground, and
    // later rests with its centre at 0.5.
    Object* box = Body("Box", {0, 2});
    box->AddComponent<BoxCollider2D>();
    auto* boxRecorder = box->AddComponent<ContactRecorder>(log);
    Seconds(1.5);
    EXPECT_EQ(log, std::vector<std::string>{"CollisionEnter:Ground"});
    EXPECT_EQ(groundLog, std::vector<std::string>{"CollisionEnter:Box"});
    // The box lands on its face: normal up for the box, down for the ground.
    EXPECT_NEAR(boxRecorder->last.normal.y, 1, 1e-3f);
    EXPECT_NEAR(groundRecorder->last.normal.y, -1, 1e-3f);
    EXPECT_NEAR(boxRecorder->last.point.y, 0, 0.02f);
    // Stay reports overwrite `last` long after the landing, so this also shows that they still
    // carry the velocity of the impact. Once the box lies still, a fresh measurement would be near
    // zero.
    EXPECT_GT(boxRecorder->last.relativeVelocity.y, 3);  // the ground comes up at the falling box
    // The ground has a collider but no Rigidbody2D, so the box is told of no body. The ground's
    // own report names the box's.
    EXPECT_EQ(boxRecorder->last.otherRigidbody, nullptr);
    EXPECT_EQ(groundRecorder->last.otherRigidbody, box->GetComponent<Rigidbody2D>());
    EXPECT_GT(boxRecorder->stays, 10);
    EXPECT_NEAR(box->transform.position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ColliderThatGoesAwayInMidContactReportsExitOnce) {
    // Three ways to take the ground from under the box. After the first two its collider still
    // exists and the exit can name it; after a destroy the pointer must be null.
    enum class Way { DisableCollider, DeactivateObject, DestroyObject };
    struct Case { const char* name; Way way; bool otherStillKnown; };
    const Case cases[] = {
        {"collider disabled", Way::DisableCollider, true},
        {"object deactivated", Way::DeactivateObject, true},
        {"object destroyed", Way::DestroyObject, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Object* ground = Ground();
        // The lower face starts 0.1 above the ground, so half a second is enough for it to land.
        Object* box = Body("Box", {0, 0.6f});
        box->AddComponent<BoxCollider2D>();
        auto* recorder = box->AddComponent<ContactRecorder>(log);
        Seconds(0.5);
        ASSERT_EQ(log, std::vector<std::string>{"CollisionEnter:Ground"});
        switch (c.way) {
            case Way::DisableCollider: ground->GetComponent<Collider2D>()->SetEnabled(false); break;
            case Way::DeactivateObject: ground->SetActive(false); break;
            case Way::DestroyObject: Destroy(ground); break;
        }
        runtime.StepFrames(1);  // the change (and a destroy at the end of the frame) happens here
        Seconds(0.5);
        // One enter and one exit, nothing more: neither the removal itself nor the half second
        // after it may add another.
        EXPECT_EQ(log.size(), 2u);
        EXPECT_EQ(Count(log, "CollisionExit:Ground") + Count(log, "CollisionExit:(gone)"), 1);
        EXPECT_EQ(recorder->lastExit.otherCollider != nullptr, c.otherStillKnown);
        EXPECT_LT(box->transform.position().y, 0);  // nothing holds it up any more
        Destroy(box);
        // A destroyed ground was already gone after the earlier step, and its pointer must not be
        // used again.
        if (c.way != Way::DestroyObject) Destroy(ground);
        runtime.StepFrames(1);
    }
}

TEST_F(PhysicsTest, PointQueriesSortFrontToBackByDrawOrder) {
    // The boxes have the same size and place and differ only in z, so any difference in the order
    // comes from the draw order.
    auto make = [&](const char* name, float z, bool trigger) {
        Object* o = scene->CreateRoot(name);
        o->transform.SetLocalPosition({0, 0, z});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetTrigger(trigger);
        return box;
    };
    auto* middle = make("Middle", 0, false);
    // This one is a trigger, which shows that point queries find triggers as well as solid
    // colliders.
    auto* back = make("Back", 1, true);
    auto* front = make("Front", -1, false);
    Scene* other = runtime.scenes().CreateScene("Overlay");
    Object* far = other->CreateRoot("OtherScene");
    // The circle's centre is 0.3 away from the first point but about 1.7 from (-0.9, 0.9), so it
    // appears in the first list only.
    far->transform.SetLocalPosition({0.5f, 0, 5});
    far->AddComponent<CircleCollider2D>();
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::string s;
        for (auto* c : cs) s += (s.empty() ? "" : " ") + c->object()->name;
        return s;
    };
    // The search goes through both scenes and sorts their colliders together.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.2f, 0})), "Front Middle Back OtherScene");
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), front);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({-0.9f, 0.9f})), "Front Middle Back");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    // A disabled collider is not hit; the renderer's layer order beats z.
    front->SetEnabled(false);
    // The provider fills in the key for each collider. Back is given layer 1 and the others keep
    // what the key already held, so it moves to the front in spite of its larger z.
    Physics2D::SetDrawOrderProvider([back](const Collider2D& c, DrawOrderKey& key) {
        if (&c == back) key.sortingLayer = 1;
    });
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.2f, 0})), "Back Middle OtherScene");
    // The provider is shared by the whole process and holds a pointer to this test's collider, so
    // it has to be taken out again.
    Physics2D::SetDrawOrderProvider(nullptr);
    // Same z: the one enabled later is in front.
    front->transform().SetLocalPosition({0, 0, 0});
    front->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), front);
    // Asking one collider looks at its own shape only, whatever lies in front of it.
    EXPECT_TRUE(middle->OverlapPoint({0.9f, 0.9f}));
}

TEST_F(PhysicsTest, BodiesWithoutDynamicsFollowTheirTransformAndKinematicMovesPush) {
    Object* wall = scene->CreateRoot("Wall");
    wall->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), wall->GetComponent<Collider2D>());
    wall->transform.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // queries see the move at once
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), wall->GetComponent<Collider2D>());
    wall->transform.SetLocalScale({3, 1, 1});
    // Scaled by 3, the one-unit box around x 5 reaches from 3.5 to 6.5. Again no frame is stepped
    // between the change and the query.
    EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0}), wall->GetComponent<Collider2D>());
    Bounds2D b = wall->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.center().x, 5, 1e-3f);
    EXPECT_NEAR(b.size().x, 3, 0.03f);

    Object* pusher = Body("Pusher", {-3, 0}, RigidbodyType2D::Kinematic);
    pusher->AddComponent<BoxCollider2D>();
    Object* crate = Body("Crate", {-1.5f, 0});
    crate->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* kin = pusher->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 50; ++i) {  // one fixed step per frame at 50 Hz
        // The target is worked out from the start each time, so rounding errors don't add up. 50
        // moves of 0.04 are 2 units, from -3 to -1.
        kin->MovePosition({-3 + 0.04f * static_cast<float>(i + 1), 0});
        runtime.Step(Runtime::FIXED_STEP_MICROS);
    }
    EXPECT_NEAR(pusher->transform.position().x, -1, 1e-3f);
    // The pusher's right face ends at -0.5, and half the crate is 0.25, so an untunnelled crate
    // has its centre at about -0.25 or further on.
    EXPECT_GT(crate->transform.position().x, -0.3f);  // pushed ahead of the pusher's face
    EXPECT_NEAR(kin->velocity().x, 0, 1e-6f);         // MovePosition leaves no velocity behind
}

// With static bodies alone the steps leave Box2D alone; what moved meanwhile is in place for the
// next query and for a body that arrives later.
TEST_F(PhysicsTest, StaticBodiesMovedWhileNothingMovesAreInPlaceForQueriesAndLaterBodies) {
    Object* wall = scene->CreateRoot("Wall");
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    wall->AddComponent<ContactRecorder>(log);
    Seconds(0.5);
    for (int i = 1; i <= 30; ++i) {  // carried along frame by frame, then grown, in steps of its own
        wall->transform.SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
        runtime.StepFrames(1);
    }
    wall->transform.SetLocalScale({2, 1, 1});
    Seconds(0.5);
    EXPECT_EQ(PhysicsWorld::Of(*scene).BodyCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), wall->GetComponent<Collider2D>());
    Bounds2D b = wall->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.center().x, 3, 1e-3f);
    EXPECT_NEAR(b.size().x, 2, 0.03f);

    Object* ball = Body("Ball", {-2, 0});
    ball->AddComponent<CircleCollider2D>();
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({4, 0});
    Seconds(0.6);
    EXPECT_TRUE(log.empty());  // through where the wall stood
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"CollisionEnter:Ball"}));
    EXPECT_LT(ball->transform.position().x, 1.6f);  // stopped at the face of the wall as it is now
}

TEST_F(PhysicsTest, PolygonsAndMassFollowTheirSettings) {
    Object* l = Body("Ell", {0, 0});
    l->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // An L-shaped (concave) outline: the notch is empty.
    l->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    auto* rb = l->GetComponent<Rigidbody2D>();
    // The arms add up to 2 x 1 plus 1 x 1. SetMass then replaces the mass that came from the area.
    EXPECT_NEAR(rb->mass(), 3, 1e-3f);  // area 3 at density 1
    rb->SetMass(12);
    EXPECT_NEAR(rb->mass(), 12, 1e-3f);
    // An impulse changes the velocity at once, without a step: 12 divided by the mass of 12 is 1.
    rb->AddImpulse({12, 0});
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

}  // namespace

namespace {

// Shapes of no size or of sizes beyond any world (a layout's 0 or 1e20) make no fixture and
// the world steps on; a sound shape beside them still collides.
TEST_F(PhysicsTest, ShapesOfNoSizeOrBeyondAnyWorldAreLeftOutAndTheWorldStepsOn) {
    Ground();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* name; Vec2 box; float radius; };
    const Case cases[] = {{"zero", {0, 0.5f}, 0}, {"huge", {1e20f, 1e20f}, 1e20f}, {"not a number", {nan, 1}, nan}, {"negative", {-1, -1}, -3}};
    float x = 0;
    for (const Case& c : cases) {
        Object* o = Body(std::string("Box ") + c.name, {x, 2});
        o->AddComponent<BoxCollider2D>()->SetSize(c.box);
        Object* w = Body(std::string("Wheel ") + c.name, {x, 4});
        w->AddComponent<CircleCollider2D>()->SetRadius(c.radius);
        x += 3;
    }
    Object* sound = Body("Sound", {x, 1});
    sound->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    Seconds(2);
    EXPECT_NEAR(sound->transform.position().y, 0.5f, 0.05f);  // resting on the ground
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
}

}  // namespace
