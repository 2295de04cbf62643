// Single tweens on the frame loop: timing on the game clock, loops, delays, control, kills,
// targets that die, From and relative tweens, punch and shake, WaitFor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TweenFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenAwait.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;
namespace Tweens = engine::Tweens;

namespace {

// Starts a 0.5 s MoveY in its first Update and records the frame of completion.
class MoveOnUpdate : public engine::Component {
public:
    Tween tween;
    int64_t startFrame = -1, completeFrame = -1;
    void Update(float) override {
        // The first Update fills the handle. Later ones return here while it tests true, so
        // startFrame keeps the frame in which the move was made.
        if (tween) return;
        startFrame = engine::Runtime::Current().frameCount();
        tween = Tweens::MoveY(object(), 2.0f, 0.5f).OnComplete([this] { completeFrame = engine::Runtime::Current().frameCount(); });
    }
};

// Frame 1 both starts and advances the tween, so 0.5 s at 1/60 s per frame covers frames 1 to 30.
// The steps 1 + 28 + 1 stop once at frame 29, about 0.483 s in, to show that it does not finish
// early.
TEST_F(TweenFixture, HalfSecondMoveStartedInUpdateCompletesOnItsThirtiethFrame) {
    runtime.SetFixedFrameSeconds(1.0 / 60);
    auto* mover = obj->AddComponent<MoveOnUpdate>();
    runtime.StepFrames(1);
    ASSERT_EQ(mover->startFrame, 1);
    EXPECT_GT(obj->transform.position().y, 0.0f);  // advanced in its own frame already
    runtime.StepFrames(28);
    EXPECT_LT(obj->transform.position().y, 2.0f);
    EXPECT_TRUE(mover->tween.IsActive());
    runtime.StepFrames(1);
    EXPECT_EQ(mover->completeFrame, 30);
    EXPECT_EQ(obj->transform.position().y, 2.0f);
    EXPECT_FALSE(mover->tween.IsActive());
}

// OutQuad is 1 - (1 - t)^2, so halfway through the value is 1 - 0.25 = 0.75 of 10.
TEST_F(TweenFixture, DefaultEaseIsOutQuadAndValuesFollowTheClock) {
    float v = 0;
    Tween t = Tweens::To(&v, 10.0f, 1.0f);
    runtime.StepFrames(5);
    EXPECT_NEAR(v, 7.5f, 1e-4);  // OutQuad at 0.5
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    // The value is worked out from elapsed time, not added up frame by frame, so a new ease
    // applies to the whole curve. At 0.7 s the linear value is 7.0, below the 7.5 already reached;
    // OutQuad would have given 9.1.
    t.SetEase(Ease::Linear);
    runtime.StepFrames(2);
    EXPECT_NEAR(v, 7.0f, 1e-4);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    // 0.7 s is 0.2 s into the second cycle, a progress of 0.4. Restart gives 0.4, yoyo runs
    // backwards to 1 - 0.4 = 0.6, and incremental adds to the first cycle's end for 1.4.
    float at0_7;                    // value 0.7 s in (second cycle, linear, 0.5 s cycles)
    std::vector<float> stepValues;  // value at each OnStepComplete
    float final;
};

TEST_F(TweenFixture, LoopTable) {
    const LoopCase cases[] = {
        {"restart 3", LoopType::Restart, 3, 0.4f, {1, 1, 1}, 1},
        {"yoyo 2", LoopType::Yoyo, 2, 0.6f, {1, 0}, 0},
        {"yoyo 3", LoopType::Yoyo, 3, 0.6f, {1, 0, 1}, 1},
        {"incremental 3", LoopType::Incremental, 3, 1.4f, {1, 2, 3}, 3},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        std::vector<float> steps;
        int completes = 0;
        Tween t = Tweens::To(&v, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // The step callback reads v itself, so the expected lists also fix the order: the cycle's
        // end value is written before OnStepComplete runs. Both callbacks hold references to
        // locals of this pass, so the tween has to end within it.
        t.OnStepComplete([&] { steps.push_back(v); }).OnComplete([&] { ++completes; });
        runtime.StepFrames(7);
        EXPECT_NEAR(v, c.at0_7, 1e-5);
        EXPECT_EQ(t.CompletedLoops(), 1);
        // With the 7 frames already run, this goes 0.7 s past the end of the last cycle. A
        // callback that fired again after completion would show up in steps or completes.
        runtime.StepFrames(5 * c.loops);
        EXPECT_EQ(steps, c.stepValues);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(v, c.final);
        EXPECT_FALSE(t.IsActive());
    }
}

// 50 frames are 5 s, which is 25 cycles of 0.2 s. With no last cycle there is no end to jump to,
// so Complete() leaves the tween playing, while Kill() still ends it.
TEST_F(TweenFixture, EndlessLoopRunsOnAndIgnoresComplete) {
    float v = 0;
    int steps = 0;
    Tween t = Tweens::To(&v, 1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    runtime.StepFrames(50);
    EXPECT_EQ(steps, 25);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

// Both play two 0.5 s cycles after a 0.3 s delay. The tween pays the delay once, the sequence
// before each cycle, so they end at 1.3 s and 1.6 s.
TEST_F(TweenFixture, DelayOnATweenHappensOnceOnASequenceEveryLoop) {
    float a = 0, b = 0;
    Tween tween = Tweens::To(&a, 1.0f, 0.5f).SetDelay(0.3f).SetLoops(2).OnStart(Record("tween.start"));
    engine::Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::To(&b, 1.0f, 0.5f).SetEase(Ease::Linear)).SetDelay(0.3f);
    seq.SetLoops(2).OnStart(Record("seq.start")).OnStepComplete(Record("seq.step"));
    runtime.StepFrames(2);
    EXPECT_EQ(a, 0.0f);
    runtime.StepFrames(7);  // 0.9 s: the sequence is back in its delay
    // The sequence's second cycle began at 0.8 s and has rewound its child, so b is back at 0
    // until 1.1 s. The plain tween is already 0.1 s into its second cycle.
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(a, 0.0f);
    runtime.StepFrames(3);  // 1.2 s
    EXPECT_TRUE(tween.IsActive());
    runtime.StepFrames(1);  // 1.3 s = 0.3 + 2 x 0.5
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(a, 1.0f);
    runtime.StepFrames(2);
    EXPECT_TRUE(seq.IsActive());
    runtime.StepFrames(1);  // 1.6 s = 2 x (0.3 + 0.5)
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(b, 1.0f);
    // OnStart fires when the delay runs out, in frame 3, and does not fire again for the
    // sequence's second delay. The steps come at 0.8 s and 1.6 s, frames 8 and 16.
    EXPECT_EQ(Events(), "tween.start@3 seq.start@3 seq.step@8 seq.step@16");
}

// Kill(false) leaves the value where it is, 0.5 after five frames. Kill(true) first moves the
// tween to its end and fires OnComplete, then OnKill. A tween that is already complete does not
// fire OnComplete a second time.
TEST_F(TweenFixture, KillTable) {
    struct Case {
        const char* name;
        bool autoKill;
        bool completeFirst;  // Complete() before the kill
        bool killComplete;
        const char* events;
        float value;
    };
    const Case cases[] = {
        {"kill(false)", true, false, false, "kill", 0.5f},
        {"kill(true)", true, false, true, "complete kill", 1.0f},
        {"kill(true) of a kept completed tween", false, true, true, "complete kill", 1.0f},
        {"kill(false) of a kept completed tween", false, true, false, "complete kill", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        std::string log;
        Tween t = Tweens::To(&v, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(c.autoKill);
        t.OnComplete([&] { log += log.empty() ? "complete" : " complete"; });
        t.OnKill([&] { log += log.empty() ? "kill" : " kill"; });
        runtime.StepFrames(5);
        // Only the rows with autoKill off take this branch. With it off, a completed tween keeps
        // its slot and its handle stays active until the explicit kill.
        if (c.completeFirst) {
            t.Complete();
            EXPECT_TRUE(t.IsActive());
            EXPECT_TRUE(t.IsComplete());
        }
        t.Kill(c.killComplete);
        EXPECT_FALSE(t.IsActive());
        // These frames run after the kill, so a late or repeated callback would add another word
        // to the log.
        runtime.StepFrames(3);
        EXPECT_EQ(log, c.events);
        EXPECT_NEAR(v, c.value, 1e-5);
    }
}

TEST_F(TweenFixture, KillFromACallbackTakesEffectAtTheEndOfTheUpdate) {
    float a = 0, b = 0;
    Tween tb;
    // Both flags start at the value the checks below reject, so the test also fails if the
    // callback never reaches frame 3.
    bool bKilledYet = true, bActiveAfterKill = true;
    Tween ta = Tweens::To(&a, 1.0f, 1.0f).SetEase(Ease::Linear);
    tb = Tweens::To(&b, 1.0f, 1.0f).SetEase(Ease::Linear).OnKill(Record("b.kill")).OnComplete(Record("b.complete"));
    // Attached once both tweens exist, since the callback uses both handles. ta was made first and
    // is advanced first, so its kill reaches tb before tb's turn in frame 3.
    ta.OnUpdate([&] {
        if (runtime.frameCount() != 3) return;
        tb.Kill();
        ta.Kill();
        bActiveAfterKill = tb.IsActive();
        bKilledYet = !events.empty();
    });
    ta.OnKill(Record("a.kill"));
    runtime.StepFrames(3);
    EXPECT_FALSE(bActiveAfterKill);  // the handle is inert at once
    EXPECT_FALSE(bKilledYet);        // OnKill waits for the end of the update
    // The kills are reported in the order of the Kill calls, b before a, although a was made
    // first.
    EXPECT_EQ(Events(), "b.kill@3 a.kill@3");
    EXPECT_NEAR(b, 0.2f, 1e-5);  // b was not advanced in frame 3 after its kill
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    runtime.StepFrames(20);
    // a keeps 0.3 because its value for frame 3 was written before OnUpdate ran. The 20 extra
    // frames show that neither value nor events change afterwards.
    EXPECT_NEAR(a, 0.3f, 1e-5);
    EXPECT_EQ(Events(), "b.kill@3 a.kill@3");
}

// The kill comes from inside the tween's own update in frame 1, when v is only about 0.19. It must
// still write the end value and fire OnComplete, and the two later frames must not fire it again.
TEST_F(TweenFixture, CompleteFromItsOwnCallbackFiresOnCompleteOnce) {
    float v = 0;
    int completes = 0;
    Tween t = Tweens::To(&v, 1.0f, 1.0f);
    t.OnUpdate([&] { t.Kill(true); }).OnComplete([&] { ++completes; });
    runtime.StepFrames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1.0f);
}

// Covers both kinds of target: an Object, and a single component whose object lives on. In both
// cases the tween goes without OnComplete or OnKill.
TEST_F(TweenFixture, DestroyedTargetKillsSilentlyAndLeavesAnInertHandle) {
    obj->transform.SetPosition({0, 0, 0});
    Tween t = Tweens::MoveX(obj, 5.0f, 1.0f).OnUpdate(Record("update")).OnComplete(Record("complete")).OnKill(Record("kill"));
    engine::Camera* camera = scene->CreateRoot("Cam")->AddComponent<engine::Camera>();
    Tween size = Tweens::OrthoSize(camera, 2.0f, 1.0f).OnKill(Record("size.kill"));
    runtime.StepFrames(2);
    events.clear();
    engine::Destroy(obj);
    engine::Destroy(camera);
    runtime.StepFrames(1);  // destroyed at the end of this frame
    // The targets live until the end of that frame, so the move can still have recorded an update
    // in it. Clearing here limits the last check to what happens after their destruction.
    events.clear();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(size.IsActive());
    // Calls on a handle whose tween is gone do nothing, and setters can still be chained on it.
    t.Kill(true);
    t.Complete();
    t.SetEase(Ease::InBack).Play();
    runtime.StepFrames(20);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// The second child's target dies while the first child is still playing. The whole sequence ends
// anyway, without reaching its callback, OnComplete or OnKill, and obj stays where the first child
// left it.
TEST_F(TweenFixture, TargetDestroyedInsideASequenceEndsTheSequenceSilently) {
    engine::Object* other = scene->CreateRoot("Other");
    engine::Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::MoveX(obj, 1.0f, 0.5f)).Append(Tweens::MoveX(other, 1.0f, 0.5f)).AppendCallback(Record("callback"));
    seq.OnComplete(Record("complete")).OnKill(Record("kill"));
    runtime.StepFrames(2);
    engine::Destroy(other);
    runtime.StepFrames(20);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Events(), "");
    // OutQuad at progress 0.6 is 1 - 0.4^2 = 0.84. Frame 3 still moves obj because the destruction
    // takes effect only at the end of that frame.
    EXPECT_NEAR(obj->transform.position().x, 0.84f, 1e-5);  // stopped after frame 3 (OutQuad at 0.3 / 0.5)
}

TEST_F(TweenFixture, KillByTarget) {
    engine::Object* other = scene->CreateRoot("Other");
    Tween a = Tweens::MoveX(obj, 1.0f, 1.0f);
    Tween b = Tweens::Scale(obj, 2.0f, 1.0f);
    Tween c = Tweens::MoveX(other, 1.0f, 1.0f);
    runtime.StepFrames(1);
    EXPECT_TRUE(Tweens::IsTweening(obj));
    // The result is the number of tweens killed. Passing true completes each one first, so
    // position and scale land on their end values after a single frame; the tween on the other
    // object is untouched.
    EXPECT_EQ(Tweens::Kill(obj, true), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(obj->transform.position().x, 1.0f);
    EXPECT_EQ(obj->transform.localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_EQ(Tweens::Kill(obj), 0);
}

// A handle is a slot id plus a generation. The 0.1 s tween frees its slot in the first frame, and
// the new generation is what tells the second tween apart from the old handle.
TEST_F(TweenFixture, StaleHandlesAreInertAndSlotsAreReused) {
    float v = 0;
    Tween first = Tweens::To(&v, 1.0f, 0.1f);
    runtime.StepFrames(1);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tweens::To(&v, 5.0f, 1.0f);
    EXPECT_EQ(second.id, first.id);  // the slot is reused ...
    EXPECT_NE(second.generation, first.generation);
    first.Kill();  // ... and the old handle cannot touch the new tween
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(Tween{}.IsActive());
    Tween{}.Kill(true);
}

TEST_F(TweenFixture, PauseGotoAndUnscaledTime) {
    float v = 0, u = 0;
    Tween t = Tweens::To(&v, 1.0f, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(2);
    t.Pause();
    runtime.StepFrames(3);
    EXPECT_NEAR(v, 0.2f, 1e-6);
    EXPECT_FALSE(t.IsPlaying());
    // Goto writes the value at once, without a frame in between, and its second argument resumes
    // the paused tween.
    t.Goto(0.75f, true);
    EXPECT_NEAR(v, 0.75f, 1e-6);
    EXPECT_TRUE(t.IsPlaying());
    runtime.SetTimeScale(0);
    // SetUpdate(true) puts the tween on unscaled time. With the time scale at 0 it still advances
    // 0.2 of its 0.5 s in two frames, to 0.4, while t stands still.
    Tween unscaled = Tweens::To(&u, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    runtime.StepFrames(2);
    EXPECT_NEAR(v, 0.75f, 1e-6);
    EXPECT_NEAR(u, 0.4f, 1e-6);
    runtime.SetTimeScale(1);
    // Three frames take t from 0.75 s to 1.05 s and the unscaled tween from 0.2 s to 0.5 s, so
    // both finish.
    runtime.StepFrames(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(v, 1.0f);
}

// The start is read when the 0.2 s delay ends, in frame 2, after the object was moved to x = 10.
// The relative end is therefore 10 + 2 = 12; a start read at creation would give 7. The tween ends
// at 0.7 s, the seventh frame.
TEST_F(TweenFixture, StartValueIsTakenWhenTheTweenFirstPlays) {
    obj->transform.SetLocalPosition({5, 0, 0});
    Tween relative = Tweens::LocalMoveX(obj, 2.0f, 0.5f).SetRelative().SetDelay(0.2f).OnStart(Record("start"));
    runtime.StepFrames(1);
    obj->transform.SetLocalPosition({10, 0, 0});
    runtime.StepFrames(6);
    EXPECT_EQ(obj->transform.localPosition().x, 12.0f);
    EXPECT_EQ(Events(), "start@2");
    EXPECT_FALSE(relative.IsActive());
}

TEST_F(TweenFixture, FromTweensJumpAtOnceAndReturnToTheCurrentValue) {
    struct Case { const char* name; bool relative; float jumpTo; };
    const Case cases[] = {{"absolute", false, 0.0f}, {"relative", true, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj->transform.SetLocalPosition({5, 1, 0});
        // From swaps the ends within the call, before any frame runs: the object jumps to the
        // given value and tweens back to where it was. In the relative case 2 is an offset from
        // the current 5, hence 7.
        Tweens::LocalMoveX(obj, c.relative ? 2.0f : 0.0f, 0.5f).From(c.relative);
        EXPECT_EQ(obj->transform.localPosition().x, c.jumpTo);
        runtime.StepFrames(5);
        EXPECT_EQ(obj->transform.localPosition().x, 5.0f);
        EXPECT_EQ(obj->transform.localPosition().y, 1.0f);
    }
}

TEST_F(TweenFixture, ShortcutsWriteTheirProperty) {
    engine::Object* parent = scene->CreateRoot("Parent");
    parent->transform.SetLocalPosition({10, 0, 0});
    engine::Object* child = parent->CreateChild("Child");
    engine::Camera* camera = scene->CreateRoot("Cam")->AddComponent<engine::Camera>();
    Tweens::Move(child, {11, 2, 3}, 0.1f);
    runtime.StepFrames(1);
    // Move takes a world position. The parent stands at x = 10, so world 11 becomes local 1.
    EXPECT_EQ(child->transform.localPosition(), Vec3(1, 2, 3));
    // These tweens run in the same frame on one transform, so each must write only its own axis.
    // One that wrote a whole vector from its own start would undo the others.
    Tweens::MoveX(child, 12.0f, 0.1f);
    Tweens::MoveY(child, 4.0f, 0.1f);
    Tweens::LocalMoveZ(child, -1.0f, 0.1f);
    Tweens::ScaleX(child, 3.0f, 0.1f);
    Tweens::ScaleY(child, 0.5f, 0.1f);
    Tweens::RotateZ(child, 90.0f, 0.1f);
    Tweens::OrthoSize(camera, 2.5f, 0.1f);
    runtime.StepFrames(1);
    EXPECT_EQ(child->transform.position(), Vec3(12, 4, -1));
    EXPECT_EQ(child->transform.localScale(), Vec3(3, 0.5f, 1));
    EXPECT_EQ(child->transform.localEulerAngles(), Vec3(0, 0, 90));
    EXPECT_EQ(camera->orthographicSize, 2.5f);
    Tweens::LocalMove(child, {0, 0, 0}, 0.1f);
    Tweens::Scale(child, 2.0f, 0.1f);
    Tweens::LocalRotate(child, {0, 180, 720}, 0.1f);
    runtime.StepFrames(1);
    EXPECT_EQ(child->transform.position(), Vec3(10, 0, 0));
    EXPECT_EQ(child->transform.localScale(), Vec3(2, 2, 2));
    // Angles are kept as given: 720 does not wrap round to 0.
    EXPECT_EQ(child->transform.localEulerAngles(), Vec3(0, 180, 720));
    Vec3 custom{};
    Tweens::ToVector3(child, [&] { return custom; }, [&](Vec3 p) { custom = p; }, {1, 2, 3}, 0.2f).SetEase(Ease::Linear);
    runtime.StepFrames(1);
    EXPECT_NEAR(custom.y, 1.0f, 1e-6);  // per component
    EXPECT_NEAR(custom.z, 1.5f, 1e-6);
}

// The peak of 4 at progress 0.5 falls between two frames, so the highest position seen is slightly
// below it.
TEST_F(TweenFixture, JumpHopsAndLands) {
    obj->transform.SetPosition({0, 0, 0});
    Tweens::Jump(obj, {4, 0, 0}, 4.0f, 1, 0.5f).SetEase(Ease::Linear);
    float top = 0;
    for (int i = 0; i < 5; ++i) {
        runtime.StepFrames(1);
        top = std::max(top, obj->transform.position().y);
    }
    EXPECT_NEAR(top, 3.84f, 1e-4);  // frames at 0.4 and 0.6 of the hop: 4 x 4 x 0.4 x 0.6
    EXPECT_EQ(obj->transform.position(), Vec3(4, 0, 0));
}

struct PathCase {
    const char* name;
    std::function<Tween(engine::Object*)> make;
    float minSwing;  // the largest offset seen must reach this
    float maxSwing;  // and never pass this
};

TEST_F(TweenFixture, PunchAndShakeEndExactlyAtTheStart) {
    // A fixed seed makes the shakes the same on each run, so the swing limits cannot pass or fail
    // by chance.
    engine::Random::SeedShared(7);
    const PathCase cases[] = {
        {"punch position", [](engine::Object* o) { return Tweens::PunchPosition(o, {1, 0.5f, 0}, 0.5f, 10, 1); }, 0.9f, 1.2f},
        {"punch scale", [](engine::Object* o) { return Tweens::PunchScale(o, {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1); }, 0.3f, 0.6f},
        {"punch rotation", [](engine::Object* o) { return Tweens::PunchRotation(o, {0, 0, 30}, 0.5f, 5, 0.5f); }, 25, 30.01f},
        {"shake position", [](engine::Object* o) { return Tweens::ShakePosition(o, 3.0f, 15, 12, 90, true); }, 5, 15.01f},
        {"shake rotation", [](engine::Object* o) { return Tweens::ShakeRotation(o, 0.5f, 90, 10, 90, true); }, 10, 90.01f},
    };
    runtime.SetFixedFrameSeconds(1.0 / 60);
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 pos{1.25f, -2.5f, 3}, scale{2, 1.5f, 1}, rot{0, 0, 33.3f};
        obj->transform.SetLocalPosition(pos);
        obj->transform.SetLocalScale(scale);
        obj->transform.SetLocalEulerAngles(rot);
        int completes = 0;
        Tween t = c.make(obj).OnComplete([&] { ++completes; });
        float swing = 0;
        while (t.IsActive()) {
            runtime.StepFrames(1);
            // Each case moves just one of the three properties, so the other two differences are
            // zero and one sum serves position, scale and rotation alike.
            const Vec3 d = (obj->transform.localPosition() - pos) + (obj->transform.localScale() - scale) +
                           (obj->transform.localEulerAngles() - rot);
            swing = std::max(swing, d.Length());
            // Stops the test if a tween never ends. The frame count runs on across the cases,
            // which together take 4.8 s, or about 288 frames.
            ASSERT_LT(runtime.frameCount(), 1000);
        }
        EXPECT_EQ(completes, 1);
        EXPECT_GE(swing, c.minSwing);
        EXPECT_LE(swing, c.maxSwing);
        EXPECT_EQ(obj->transform.localPosition(), pos);
        EXPECT_EQ(obj->transform.localScale(), scale);
        EXPECT_EQ(obj->transform.localEulerAngles(), rot);
    }
}

// The last argument is 0 here, against 1 in the position case above. x may then swing between the
// start and the punch but never to the far side; lowest starts at 0, so any negative x is kept.
TEST_F(TweenFixture, PunchWithoutElasticityStaysOnThePunchSide) {
    obj->transform.SetLocalPosition({0, 0, 0});
    Tween t = Tweens::PunchPosition(obj, {2, 0, 0}, 1.0f, 10, 0);
    float lowest = 0;
    while (t.IsActive()) {
        runtime.StepFrames(1);
        lowest = std::min(lowest, obj->transform.localPosition().x);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(obj->transform.localPosition().x, 0.0f);
}

// Awaits a tween in a routine and records the frame it resumed in.
class Waiter : public engine::Component {
public:
    int64_t resumedFrame = -1;
    // The handle is taken by value so that the coroutine holds its own copy while suspended; a
    // reference could outlive the caller's variable.
    engine::Routine Wait(Tween tween) {
        co_await engine::WaitFor(tween);
        resumedFrame = engine::Runtime::Current().frameCount();
    }
};

TEST_F(TweenFixture, WaitForResumesAfterCompletionOrKill) {
    runtime.SetFixedFrameSeconds(1.0 / 60);
    auto* completing = obj->AddComponent<Waiter>();
    auto* killed = obj->AddComponent<Waiter>();
    auto* immediate = obj->AddComponent<Waiter>();
    Tween t = Tweens::Scale(obj, 2.0f, 0.5f);
    Tween endless = Tweens::RotateZ(obj, 360.0f, 1.0f).SetLoops(-1);
    completing->StartRoutine(completing->Wait(t));
    killed->StartRoutine(killed->Wait(endless));
    immediate->StartRoutine(immediate->Wait(Tween{}));
    // StartRoutine runs the routine up to its first real wait. A null tween gives nothing to wait
    // for, so this one has finished before any frame is stepped.
    EXPECT_EQ(immediate->resumedFrame, 0);
    runtime.StepFrames(10);
    endless.Kill();
    runtime.StepFrames(25);
    // The kill falls between frames 10 and 11, and the waiting routine goes on in the next frame.
    // Completion behaves alike: a tween that ends in frame 30 resumes its routine in frame 31.
    EXPECT_EQ(killed->resumedFrame, 11);
    EXPECT_EQ(completing->resumedFrame, 31);  // completed in frame 30's tweens phase
}

// Unlike a tween made in a component's Update, which advances in that same frame, one made by a
// tween callback must wait for the next frame.
TEST_F(TweenFixture, TweensMadeDuringTheTweenUpdateStartInTheNextOne) {
    // Every callback kind makes a batch of new 0.5 s tweens the first time it runs; the batch is
    // large enough to move the list of active tweens while it is walked.
    enum class Source { OnStart, OnUpdate, OnStepComplete, OnComplete, SequenceCallback };
    struct Case { const char* name; Source source; int64_t madeInFrame; };  // counted from the first frame
    const Case cases[] = {
        {"OnStart", Source::OnStart, 1},
        {"OnUpdate", Source::OnUpdate, 1},
        {"OnStepComplete", Source::OnStepComplete, 1},
        {"OnComplete", Source::OnComplete, 2},
        {"sequence callback", Source::SequenceCallback, 2},
    };
    constexpr int BATCH = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::KillAll();
        // The vectors get their full size here and are never resized, because the tweens keep
        // pointers to elements of values.
        std::vector<float> values(BATCH, 0.0f);
        std::vector<int64_t> started(BATCH, -1), completed(BATCH, -1);
        int64_t madeIn = -1;
        float parent = 0;
        auto makeBatch = [&] {
            // OnUpdate and OnStepComplete run more than once, so only the first call makes a
            // batch.
            if (madeIn >= 0) return;
            madeIn = runtime.frameCount();
            for (int i = 0; i < BATCH; ++i)
                Tweens::To(&values[i], 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnStart([&, i] { started[i] = runtime.frameCount(); })
                    .OnComplete([&, i] { completed[i] = runtime.frameCount(); });
        };
        switch (c.source) {
            case Source::OnStart: Tweens::To(&parent, 1.0f, 0.2f).OnStart(makeBatch); break;
            case Source::OnUpdate: Tweens::To(&parent, 1.0f, 0.2f).OnUpdate(makeBatch); break;
            case Source::OnStepComplete: Tweens::To(&parent, 1.0f, 0.1f).SetLoops(2).OnStepComplete(makeBatch); break;
            case Source::OnComplete: Tweens::To(&parent, 1.0f, 0.2f).OnComplete(makeBatch); break;
            case Source::SequenceCallback: Tweens::CreateSequence().AppendInterval(0.2f).AppendCallback(makeBatch); break;
        }
        // Frames add up over the cases, so the expected frame numbers are counted from here.
        const int64_t before = runtime.frameCount();
        runtime.StepFrames(static_cast<int>(c.madeInFrame));
        ASSERT_EQ(madeIn, before + c.madeInFrame);
        EXPECT_EQ(values[0], 0.0f);       // not advanced in the update that made them
        EXPECT_EQ(values[BATCH - 1], 0.0f);
        EXPECT_EQ(started[0], -1);
        runtime.StepFrames(1);
        for (int i = 0; i < BATCH; ++i) {
            // One frame of 0.1 s in a 0.5 s linear tween gives 0.2. The index is streamed so that
            // a failure names the tween in the batch.
            EXPECT_NEAR(values[i], 0.2f, 1e-5) << i;
            EXPECT_EQ(started[i], madeIn + 1) << i;
        }
        runtime.StepFrames(5);
        // Five advancing frames make up the 0.5 s, the first being madeIn + 1. A batch made in
        // frame 1 starts in frame 2 and completes in frame 6.
        for (int i = 0; i < BATCH; ++i) EXPECT_EQ(completed[i], madeIn + 5) << i;
    }
}

// While a nested runtime lives, the shortcuts use its manager. When it goes, the outer manager
// takes over again with its own tween still running.
TEST(TweenRuntimeTest, EachRuntimeHasItsOwnManagerAndLeavesNothingBehind) {
    Tween old;
    float v = 0;
    {
        engine::Runtime first;
        old = Tweens::To(&v, 1.0f, 1.0f);
        first.StepFrames(1);
        EXPECT_EQ(Tweens::ActiveCount(), 1u);
        {
            engine::Runtime inner;  // nested runtime: its own manager, gone with it
            EXPECT_EQ(Tweens::ActiveCount(), 0u);
            Tweens::To(&v, 1.0f, 1.0f);
            EXPECT_EQ(Tweens::ActiveCount(), 1u);
        }
        EXPECT_EQ(Tweens::ActiveCount(), 1u);
        EXPECT_TRUE(old.IsActive());
    }
    EXPECT_EQ(engine::TweenManager::Existing(), nullptr);
    engine::Runtime second;
    EXPECT_FALSE(old.IsActive());
    float w = 0;
    Tween fresh = Tweens::To(&w, 1.0f, 0.1f).SetEase(Ease::Linear);
    // Generations must not start over with a new manager. Otherwise the old handle could match the
    // fresh tween, and the Kill below would stop w short of 1.
    EXPECT_NE(fresh.generation, old.generation);
    old.Kill();
    second.StepFrames(6);
    EXPECT_EQ(w, 1.0f);
}

// Without a runtime there is no manager to hold a tween, so the shortcut logs and returns a null
// handle. Chained calls on that handle must do nothing, so callers need no check.
TEST(TweenRuntimeTest, WithoutARuntimeShortcutsLogAndReturnNull) {
    engine::LogCapture log;
    float v = 0;
    Tween t = Tweens::To(&v, 1.0f, 1.0f);
    EXPECT_FALSE(t);
    EXPECT_TRUE(log.Contains("[Tweens::To] No runtime"));
    t.SetEase(Ease::Linear).Kill();
}

}  // namespace
