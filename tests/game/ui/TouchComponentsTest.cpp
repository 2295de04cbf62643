// TouchTrigger and TouchFollower on the real runtime with injected touches: press and release,
// the missing-collider warning, resting and sliding fingers, two fingers and catch-all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/ui/TouchFollower.h"
#include "game/ui/TouchTrigger.h"

using engine::Vec2;

namespace {

// The camera shows 19.2 x 10.8 units on 1920 x 1080 pixels: 100 pixels a unit, the world origin
// at the screen centre.
Vec2 Screen(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }

// The runtime is declared before the input system, which is built on it and so is destroyed first.
// The camera carries the MainCamera tag and gives the view that Screen() assumes; a change to its
// size or to the screen resolution would make each injected point land elsewhere.
struct TouchComponentsTest : ::testing::Test {
    engine::LogCapture logs;
    engine::Runtime runtime;
    engine::InputSystem input{runtime, engine::EventSource::InjectedOnly};
    engine::Scene* scene = runtime.scenes().CreateScene("Touch");
    TouchComponentsTest() {
        engine::Object* cam = scene->CreateRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
    }
    // Places a box of the given size, in world units, around the point: {0, 0} with {2, 2} covers
    // -1 to 1 on both axes. A larger z puts the area further from the camera, behind one at 0.
    engine::Object* Area(const char* name, Vec2 at, Vec2 size, float z = 0) {
        engine::Object* o = scene->CreateRoot(name);
        o->transform.SetLocalPosition({at.x, at.y, z});
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    void Frame() { runtime.StepFrames(1); }
};

TEST_F(TouchComponentsTest, TriggerRaisesTouchedThenTouchEventOnPressAndReleasedOnRelease) {
    auto* trigger = Area("Node", {0, 0}, {2, 2})->AddComponent<TouchTrigger>();
    std::vector<std::string> calls;
    trigger->onTouched.Connect([&] { calls.push_back("onTouched"); }).Release();
    trigger->onTouchEvent.Connect([&] { calls.push_back("onTouchEvent"); }).Release();
    trigger->onTouchReleasedEvent.Connect([&] { calls.push_back("onTouchReleasedEvent"); }).Release();
    Frame();  // it starts and finds its collider
    input.InjectTouchDown(1, Screen(0.5f, 0.5f));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"onTouched", "onTouchEvent"}));
    input.InjectTouchMove(1, Screen(5, 0));  // released off the area: still its release
    Frame();
    input.InjectTouchUp(1, Screen(5, 0));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"onTouched", "onTouchEvent", "onTouchReleasedEvent"}));
    calls.clear();
    // The box ends at 1, so this press misses it, and the release that follows raises nothing
    // either, because the trigger never took the press.
    input.InjectTouchDown(1, Screen(3, 3));  // beside it
    Frame();
    input.InjectTouchUp(1, Screen(3, 3));
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TouchComponentsTest, WithoutColliderBothWarnAndTheTriggerReportsNothing) {
    engine::Object* bare = scene->CreateRoot("Bare Node");
    auto* trigger = bare->AddComponent<TouchTrigger>();
    bare->AddComponent<TouchFollower>();
    int raised = 0;
    trigger->onTouched.Connect([&] { ++raised; }).Release();
    Frame();
    // One warning comes from each component, with the same text. The count by level then shows
    // that nothing else warned.
    EXPECT_EQ(logs.Count("[TouchTrigger] Collider2D missing on object Bare Node"), 2);
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), 2);
    engine::PointerEventData press;
    // The handlers are called directly, so the silence comes from the trigger itself and not from
    // a touch that found no collider to hit.
    trigger->OnPointerDown(press);
    trigger->OnPointerUp(press);
    EXPECT_EQ(raised, 0);
}

// One frame of a finger script: the touches to inject before it and what the follower must report
// after it.
struct FollowerStep {
    const char* what;
    std::function<void(engine::InputSystem&)> act;
    bool touched;
    Vec2 position;
};

// The steps build on each other: fingers stay down and the follower keeps its last point from one
// step to the next. A step can therefore not be moved or removed without checking those after it.
// The trace names the step that failed.
void Play(TouchComponentsTest& t, TouchFollower* follower, const std::vector<FollowerStep>& steps) {
    for (const FollowerStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(t.input);
        t.Frame();
        EXPECT_EQ(follower->isTouched(), s.touched);
        EXPECT_NEAR(follower->position.x, s.position.x, 1e-4f);
        EXPECT_NEAR(follower->position.y, s.position.y, 1e-4f);
    }
}

TEST_F(TouchComponentsTest, FollowerCountsOnlyASingleFingerThatBeganOrMoved) {
    auto* follower = Area("Drag Area", {0, 0}, {4, 4})->AddComponent<TouchFollower>();
    // The follower gets a frame to start before the first touch arrives.
    Frame();
    using In = engine::InputSystem;
    // The area covers -2 to 2, so the points at x = 3 and x = 6 are off it and the position stays
    // at (1.5, -1). With two fingers the position freezes at (-1, 0.5) even though the first
    // finger moves on. The frame in which the second finger lifts still counts as two fingers, so
    // following resumes only one frame later, at (0.3, 1).
    Play(*this, follower, {
        {"finger comes down on the area", [](In& in) { in.InjectTouchDown(1, Screen(1, 1)); }, true, {1, 1}},
        {"it rests: counts as up", [](In&) {}, false, {1, 1}},
        {"it moves on the area", [](In& in) { in.InjectTouchMove(1, Screen(1.5f, -1)); }, true, {1.5f, -1}},
        {"it slides off: touched, last point kept", [](In& in) { in.InjectTouchMove(1, Screen(3, -1)); }, true, {1.5f, -1}},
        {"further off", [](In& in) { in.InjectTouchMove(1, Screen(6, 2)); }, true, {1.5f, -1}},
        {"back on", [](In& in) { in.InjectTouchMove(1, Screen(-1, 0.5f)); }, true, {-1, 0.5f}},
        {"a second finger: no touch", [](In& in) { in.InjectTouchDown(2, Screen(0, 0)); in.InjectTouchMove(1, Screen(-1.2f, 0.5f)); }, false, {-1, 0.5f}},
        {"both move: still no touch", [](In& in) { in.InjectTouchMove(1, Screen(0, 1)); in.InjectTouchMove(2, Screen(0.5f, 0)); }, false, {-1, 0.5f}},
        {"second lifts, first moves", [](In& in) { in.InjectTouchUp(2, Screen(0.5f, 0)); in.InjectTouchMove(1, Screen(0.2f, 1)); }, false, {-1, 0.5f}},
        {"one finger again", [](In& in) { in.InjectTouchMove(1, Screen(0.3f, 1)); }, true, {0.3f, 1}},
        {"lifted", [](In& in) { in.InjectTouchUp(1, Screen(0.3f, 1)); }, false, {0.3f, 1}},
    });
    follower->position = {7, 7};  // others may write it; it keeps the value while no finger is down
    // (7, 7) lies outside the area, and the follower neither clamps nor resets it.
    Frame();
    EXPECT_EQ(follower->position, (Vec2{7, 7}));
}

TEST_F(TouchComponentsTest, AreaBehindAnotherColliderIsFollowedOnlyWithCatchAll) {
    for (bool catchAll : {false, true}) {
        SCOPED_TRACE(catchAll ? "catchAll" : "front-most only");
        // At z = 5 the background is behind the character, whose circle stays at z = 0 and covers
        // the middle of it.
        engine::Object* behind = Area("Background", {0, 0}, {10, 10}, 5);
        auto* follower = behind->AddComponent<TouchFollower>();
        follower->catchAll = catchAll;
        engine::Object* front = scene->CreateRoot("Character");
        front->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
        Frame();
        input.InjectTouchDown(1, Screen(0.5f, 0));  // on the character, in front of the background
        Frame();
        // The finger counts as a touch in both modes; only the position differs. Without catchAll
        // the character takes the hit and the position stays at its initial zero, with it the
        // position becomes (0.5, 0).
        EXPECT_TRUE(follower->isTouched());
        EXPECT_EQ(follower->position, catchAll ? (Vec2{0.5f, 0}) : Vec2{});
        // x = 3 is outside the circle of radius 1 but inside the background, which reaches to 5,
        // so both modes follow it.
        input.InjectTouchMove(1, Screen(3, 0));  // background only
        Frame();
        EXPECT_NEAR(follower->position.x, 3, 1e-4f);
        input.InjectTouchUp(1, Screen(3, 0));
        Frame();
        // Both objects are destroyed and a frame is stepped with the finger already lifted, so the
        // second pass starts with no touch and no colliders left from the first.
        engine::Destroy(behind);
        engine::Destroy(front);
        Frame();
    }
}

}  // namespace
