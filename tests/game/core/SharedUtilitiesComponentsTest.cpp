// The small scene components and the delayed call, on the real runtime with fixed frames of
// 1/60 s and physics steps of 1/50 s.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/AndroidIOSSwitch.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/DelayedSwitchOn.h"
#include "game/core/SortingLayerExposed.h"
#include "game/core/TimedAutoDestroy.h"
#include "game/core/iPhoneXElement.h"

using engine::Object;
using engine::Ref;

namespace {

// A bare component to own delayed calls, so that a test can destroy the owner and leave its object
// alive.
struct Owner : engine::Component {};

// A marker without behaviour; it only has to be a component the content can add.
static_assert(std::is_base_of_v<engine::Component, SortingLayerExposed>);

struct SharedUtilitiesComponentsTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    int physicsSteps = 0;

    SharedUtilitiesComponentsTest() {
        // Counting the steps lets a test wait for physics itself: a frame of 1/60 s is shorter
        // than a step of 1/50 s, so some frames carry no step at all.
        runtime.AddHook(engine::Phase::FixedStep, [this](float) { ++physicsSteps; });
    }
    // Steps single frames until `done` holds (at most `limit` frames); the frame count then.
    template <class F> int64_t StepUntil(F done, int limit = 600) {
        // The condition is checked before each frame, so one that already holds steps nothing.
        // Running into the limit, 600 frames or 10 s, returns a frame count too, which is why
        // callers check their condition again afterwards.
        for (int i = 0; i < limit && !done(); ++i) runtime.StepFrames(1);
        return runtime.frameCount();
    }
};

// --- TimedAutoDestroy

TEST_F(SharedUtilitiesComponentsTest, TimedAutoDestroyAtDefaultGoesAtTheFirstPhysicsStep) {
    Object* o = scene->CreateRoot("Spark");
    o->AddComponent<TimedAutoDestroy>();
    // The Ref turns false once the object is destroyed, while the plain pointer could no longer be
    // asked.
    Ref<Object> ref(o);
    // The object has to be alive before each frame up to and including the one that brings the
    // first physics step.
    while (physicsSteps == 0) {
        EXPECT_TRUE(ref);
        runtime.StepFrames(1);
    }
    EXPECT_EQ(physicsSteps, 1);
    EXPECT_FALSE(ref);  // destroyed at the end of the frame of the first step
}

TEST_F(SharedUtilitiesComponentsTest, TimedAutoDestroyWithTwoSecondsGoesAfterTwoSecondsNotBefore) {
    Object* o = scene->CreateRoot("Smoke");
    o->AddComponent<TimedAutoDestroy>()->secondsUntilRemove = 2;
    Ref<Object> ref(o);
    runtime.StepFrames(1);  // first frame: the lifetime starts now
    double started = runtime.time();
    // 119 frames are 1.983 s, just short of the two seconds, so the object must still be there.
    runtime.StepFrames(119);
    EXPECT_TRUE(ref) << "gone after " << runtime.time() - started << " s";
    StepUntil([&] { return !ref; });
    EXPECT_FALSE(ref);
    double lived = runtime.time() - started;
    EXPECT_GT(lived, 2.0);
    // Three frames are 0.05 s: room for the next physics step, at most 0.02 s away, and for the
    // frame in which the object goes.
    EXPECT_LT(lived, 2.0 + 3.0 / 60);  // at the first physics step after the two seconds
}

// --- ExecuteDelayed

TEST_F(SharedUtilitiesComponentsTest, ExecuteDelayedWithoutDelayRunsBeforeReturning) {
    Owner* owner = scene->CreateRoot("Owner")->AddComponent<Owner>();
    // Zero and negative delays are treated alike: the call runs inside ExecuteDelayed, and the
    // handle comes back empty because nothing is left waiting.
    for (float delay : {0.0f, -1.0f}) {
        bool ran = false;
        engine::RoutineHandle handle = ComponentExtensions::ExecuteDelayed(owner, delay, [&] { ran = true; });
        EXPECT_TRUE(ran) << "delay " << delay;
        EXPECT_FALSE(handle);
    }
}

TEST_F(SharedUtilitiesComponentsTest, ExecuteDelayedOfHalfASecondRunsOnFrameThirty) {
    Owner* owner = scene->CreateRoot("Owner")->AddComponent<Owner>();
    // -1 stands for "not run yet", as no frame has that number.
    int64_t ranOn = -1;
    engine::RoutineHandle handle = ComponentExtensions::ExecuteDelayed(owner, 0.5f, [&] { ranOn = runtime.frameCount(); });
    EXPECT_TRUE(handle);
    EXPECT_EQ(ranOn, -1);
    runtime.StepFrames(60);
    // 0.5 s at 60 frames a second is frame 30, counted from a fresh runtime. The thirty frames
    // after it would overwrite the number if the call ran a second time.
    EXPECT_EQ(ranOn, 30);
}

TEST_F(SharedUtilitiesComponentsTest, ExecuteDelayedIsDroppedWhenTheOwnerGoesFirst) {
    enum class Cut { DeactivateObject, DestroyObject, DestroyComponent };
    for (Cut cut : {Cut::DeactivateObject, Cut::DestroyObject, Cut::DestroyComponent}) {
        SCOPED_TRACE(static_cast<int>(cut));
        Object* o = scene->CreateRoot("Owner");
        Owner* owner = o->AddComponent<Owner>();
        bool ran = false;
        ComponentExtensions::ExecuteDelayed(owner, 0.5f, [&] { ran = true; });
        // After 10 frames the call is still waiting for frame 30. The owner is cut off here, and
        // the 40 frames that follow go well past the time it was due.
        runtime.StepFrames(10);
        if (cut == Cut::DeactivateObject) o->SetActive(false);
        if (cut == Cut::DestroyObject) engine::Destroy(o);
        if (cut == Cut::DestroyComponent) engine::Destroy(owner);
        runtime.StepFrames(40);
        if (cut == Cut::DeactivateObject) {
            o->SetActive(true);  // coming back does not revive the call
            runtime.StepFrames(40);
            engine::Destroy(o);
        }
        EXPECT_FALSE(ran);
        // A frame lets the destruction finish before the next round creates its own "Owner".
        runtime.StepFrames(1);
    }
}

TEST_F(SharedUtilitiesComponentsTest, ExecuteDelayedWithoutComponentLogsAndDropsTheCall) {
    engine::LogCapture log;
    bool ran = false;
    // Without an owner the handle is empty and one error is logged. The 60 frames below are twice
    // the delay, so a call that was queued after all would show up.
    EXPECT_FALSE(ComponentExtensions::ExecuteDelayed(nullptr, 0.5f, [&] { ran = true; }));
    runtime.StepFrames(60);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

// --- DelayedSwitchOn

TEST_F(SharedUtilitiesComponentsTest, DelayedSwitchOnActivatesItsTargetWithinItsRange) {
    const float frame = 1.0f / 60;
    std::set<int64_t> frames;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the drawn delays the same in each test run, while a different seed per
        // round makes them differ between rounds.
        engine::Random::SeedShared(seed);
        Object* target = scene->CreateRoot("Balloon");
        // The holder is built detached so that range and target are set before the component is
        // created; on a live object that happens inside AddComponent, before either could be
        // assigned.
        auto holder = Object::CreateDetached("Holder");
        auto* sw = holder->AddComponent<DelayedSwitchOn>();
        sw->durationMin = 0.2f;
        sw->durationMax = 0.6f;
        sw->target = target;
        // Time and frame are read right before AddRoot, because the wait starts there.
        double created = runtime.time();
        int64_t createdFrame = runtime.frameCount();
        scene->AddRoot(std::move(holder));  // created now
        // The target was created active, so the component has to switch it off at once and not
        // only switch it on later.
        EXPECT_FALSE(target->activeSelf());
        int64_t on = StepUntil([&] { return target->activeSelf(); });
        ASSERT_TRUE(target->activeSelf());
        double waited = runtime.time() - created;
        // The small tolerance absorbs rounding in the added-up frame times and in the float 0.2f.
        EXPECT_GE(waited, 0.2 - 1e-6);
        EXPECT_LT(waited, 0.6 + frame);  // a wait ends in the first frame at or after its time
        frames.insert(on - createdFrame);
        engine::Destroy(target);
        // Both objects go before the next round; a holder left behind could be the one that Find
        // returns then.
        engine::Destroy(scene->Find("Holder"));
        runtime.StepFrames(1);
    }
    // The range of 0.2 to 0.6 s spans frames 12 to 36, and the set keeps each distinct frame count
    // once; a fixed delay would leave a single entry.
    EXPECT_GT(frames.size(), 3u);  // the delay is drawn, not fixed
}

TEST_F(SharedUtilitiesComponentsTest, DelayedSwitchOnWithAFixedDelayIsExact) {
    Object* target = scene->CreateRoot("Star");
    Object* holder = scene->CreateRoot("Holder");
    holder->SetActive(false);  // set up first, created on activation
    auto* sw = holder->AddComponent<DelayedSwitchOn>();
    // Equal bounds leave one possible delay, so no seed is needed.
    sw->durationMin = sw->durationMax = 0.3f;
    sw->target = target;
    holder->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    // 17 frames are 0.283 s, still short of 0.3 s.
    runtime.StepFrames(17);
    EXPECT_FALSE(target->activeSelf());
    runtime.StepFrames(1);
    EXPECT_TRUE(target->activeSelf());  // 0.3 s is frame 18
}

TEST_F(SharedUtilitiesComponentsTest, DelayedSwitchOnWithoutTargetWarns) {
    engine::LogCapture log;
    scene->CreateRoot("Holder")->AddComponent<DelayedSwitchOn>();
    // The warning has to be there before any frame is stepped, as the component is created inside
    // AddComponent.
    EXPECT_TRUE(log.Contains("[DelayedSwitchOn::Awake] No target to switch on for 'Holder'"));
    runtime.StepFrames(60);
}

// --- AndroidIOSSwitch, iPhoneXElement

TEST_F(SharedUtilitiesComponentsTest, AndroidIOSSwitchShowsTheAndroidObjectsOnItsFirstFrame) {
    Object* android = scene->CreateRoot("PlayStoreBadge");
    android->SetActive(false);
    Object* ios = scene->CreateRoot("AppStoreBadge");
    auto* sw = scene->CreateRoot("Badges")->AddComponent<AndroidIOSSwitch>();
    // The lists can be filled after AddComponent because the switch acts on its first frame. The
    // null entry has to be skipped without harm to the rest of the list.
    sw->androidOnly = {android, nullptr};
    sw->iOSOnly = {ios};
    EXPECT_FALSE(android->activeSelf());  // not before its first frame
    EXPECT_TRUE(ios->activeSelf());
    runtime.StepFrames(1);
    EXPECT_TRUE(android->activeSelf());
    EXPECT_FALSE(ios->activeSelf());
}

TEST_F(SharedUtilitiesComponentsTest, iPhoneXElementSwitchesItsObjectOffWhenCreated) {
    Object* now = scene->CreateRoot("Notch");
    now->CreateChild("Shade");
    // The object is live in the scene, so the component is created, and switches it off, within
    // this call.
    now->AddComponent<iPhoneXElement>();
    EXPECT_FALSE(now->activeSelf());
    // The child goes dark through its parent, so the question is whether it is active in the
    // hierarchy, not its own switch.
    EXPECT_FALSE(now->FindChild("Shade")->activeInHierarchy());

    auto built = Object::CreateDetached("NotchFromTemplate");
    built->AddComponent<iPhoneXElement>();
    EXPECT_TRUE(built->activeSelf());  // detached: not created yet
    // Joining the scene is what creates the component; the frame after it checks that nothing
    // switches the object on again.
    Object* later = scene->AddRoot(std::move(built));
    EXPECT_FALSE(later->activeSelf());
    runtime.StepFrames(1);
    EXPECT_FALSE(later->activeSelf());
}

}  // namespace
