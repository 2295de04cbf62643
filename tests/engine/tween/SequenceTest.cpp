// Sequences: placement of appended, joined, inserted and prepended tweens, intervals and
// callbacks, loops of a whole timeline, nesting, and kills.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;

namespace {

// With a linear ease the expected value is simply the elapsed share of the duration, which keeps
// the numbers in these tests easy to check.
Tween Linear(float* v, float end, float duration) { return Tweens::To(v, end, duration).SetEase(Ease::Linear); }

TEST_F(TweenFixture, AppendedTweensTakeTheirStartWhenReached) {
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMoveX(obj, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(obj, 3.0f, 0.5f).SetEase(Ease::Linear));
    seq.OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    runtime.StepFrames(5);
    EXPECT_EQ(obj->transform.localPosition().x, 1.0f);
    runtime.StepFrames(2);
    // At 0.7 s the second tween is 0.2 s into its 0.5 s and has gone from 1 towards 3: 1 + 2 x 0.4
    // = 1.8. Had it taken its start when the sequence was built, at 0, it would be at 1.2.
    EXPECT_NEAR(obj->transform.localPosition().x, 1.8f, 1e-5);
    runtime.StepFrames(3);
    EXPECT_EQ(obj->transform.localPosition().x, 3.0f);
    EXPECT_EQ(Events(), "complete@10");
}

struct PlacementCase {
    const char* name;
    // Receives `a`, 0.5 s long, and `b`, 0.3 s long, and places both in the empty sequence.
    std::function<void(Sequence&, Tween a, Tween b)> build;
    const char* starts;  // frames at which a and b start (frame k ends at k x 0.1 s)
    float duration;
};

TEST_F(TweenFixture, PlacementTable) {
    // An item placed at time 0 starts in frame 1, any other in the frame that reaches its time.
    // Appended, `b` begins at 0.5 s, frame 5. Join uses the start of the item before it, and an
    // interval counts as one, so `b` also begins at 0.5 s there. Prepending moves what is already
    // placed: `a` shifts by the 0.3 s of `b` to frame 3. A delay of 0.2 s puts `b` at 0.7 s, frame
    // 7, and lengthens the total to 1.0 s.
    const PlacementCase cases[] = {
        {"append", [](Sequence& s, Tween a, Tween b) { s.Append(a).Append(b); }, "a@1 b@5", 0.8f},
        {"join", [](Sequence& s, Tween a, Tween b) { s.Append(a).Join(b); }, "a@1 b@1", 0.5f},
        {"join after interval", [](Sequence& s, Tween a, Tween b) { s.Append(a).AppendInterval(0.3f).Join(b); }, "a@1 b@5", 0.8f},
        {"insert", [](Sequence& s, Tween a, Tween b) { s.Append(a).Insert(0.2f, b); }, "a@1 b@2", 0.5f},
        {"prepend", [](Sequence& s, Tween a, Tween b) { s.Append(a).Prepend(b); }, "b@1 a@3", 0.8f},
        {"prepend interval", [](Sequence& s, Tween a, Tween b) { s.Append(a).Join(b).PrependInterval(0.4f); }, "a@4 b@4", 0.9f},
        {"delay becomes an offset", [](Sequence& s, Tween a, Tween b) { s.Append(a).Append(b.SetDelay(0.2f)); }, "a@1 b@7", 1.0f},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        float va = 0, vb = 0;
        Tween a = Linear(&va, 1.0f, 0.5f).OnStart(Record("a"));
        Tween b = Linear(&vb, 1.0f, 0.3f).OnStart(Record("b"));
        Sequence seq = Tweens::CreateSequence();
        c.build(seq, a, b);
        EXPECT_FLOAT_EQ(seq.Duration(), c.duration);
        // The cases share one runtime whose frame count keeps rising, so each needs its own
        // starting point.
        const int64_t first = runtime.frameCount();
        // 1.2 s, longer than the longest case, so the sequence and both tweens have finished when
        // they are checked.
        runtime.StepFrames(12);
        std::string shifted;  // frames counted from this case's start
        for (auto& e : events) {
            const auto at = e.find('@');
            if (!shifted.empty()) shifted += ' ';
            // Copies the name up to and including '@', then the frame less the case's start. In
            // the second case, which begins after 12 frames, "b@13" becomes "b@1".
            shifted.append(e, 0, at + 1);
            shifted += std::to_string(std::stoll(e.substr(at + 1)) - first);
        }
        EXPECT_EQ(shifted, c.starts);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_FALSE(a.IsActive());
        EXPECT_EQ(va, 1.0f);
        EXPECT_EQ(vb, 1.0f);
    }
}

TEST_F(TweenFixture, CallbacksFireOnceWhenPassed) {
    float v = 0;
    Sequence seq = Tweens::CreateSequence();
    // The inserted callback at 0.25 s lies between two frames and fires in frame 3, the first to
    // pass it. Inserting does not move the end of the timeline, so "end" still falls at 0.5 s and
    // "last" 0.2 s after it.
    seq.AppendCallback(Record("zero")).Append(Linear(&v, 1.0f, 0.5f)).InsertCallback(0.25f, Record("quarter"))
        .AppendCallback(Record("end")).AppendInterval(0.2f).AppendCallback(Record("last"));
    runtime.StepFrames(10);
    EXPECT_EQ(Events(), "zero@1 quarter@3 end@5 last@7");
}

TEST_F(TweenFixture, RestartLoopsRewindTheTimelineAndRepeatCallbacks) {
    obj->transform.SetLocalPosition({0, 0, 0});
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMoveX(obj, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(obj, 2.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback(Record("end"));
    seq.SetLoops(2).OnStepComplete(Record("step"));
    runtime.StepFrames(5);  // 0.1 s into the second loop: rewound to 0 and moving again
    // The first tween goes from 0 to 1 again, as in the first loop. If it took its start from
    // where the first loop ended, at 2, x would be 1.5 here.
    EXPECT_NEAR(obj->transform.localPosition().x, 0.5f, 1e-5);
    runtime.StepFrames(3);
    EXPECT_EQ(obj->transform.localPosition().x, 2.0f);
    // The callback at the very end of the timeline comes before the step event of that same loop.
    EXPECT_EQ(Events(), "end@4 step@4 end@8 step@8");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, YoyoSequenceGoesOutAndBack) {
    float v = 0;
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Linear(&v, 1.0f, 0.4f)).InsertCallback(0.1f, Record("mark"));
    seq.SetLoops(2, LoopType::Yoyo);
    runtime.StepFrames(4);
    EXPECT_EQ(v, 1.0f);
    runtime.StepFrames(1);
    EXPECT_NEAR(v, 0.75f, 1e-5);
    runtime.StepFrames(3);
    EXPECT_EQ(v, 0.0f);
    // The way out passes 0.1 s in frame 1. The way back starts at 0.4 s and passes the mark again
    // after another 0.3 s, in frame 7.
    EXPECT_EQ(Events(), "mark@1 mark@7");  // once each way
}

TEST_F(TweenFixture, FinishedLoopingChildrenHoldTheirEndWhileTheSequenceGoesOn) {
    float yoyo = 0, incremental = 0, later = 0;
    Sequence seq = Tweens::CreateSequence();
    // Both looping children take 2 x 0.2 s, so `later` begins at 0.4 s. The yoyo ends back at 0,
    // and the incremental one adds its change of 1 per loop and ends at 2.
    seq.Append(Linear(&yoyo, 1.0f, 0.2f).SetLoops(2, LoopType::Yoyo))
        .Join(Linear(&incremental, 1.0f, 0.2f).SetLoops(2, LoopType::Incremental))
        .Append(Linear(&later, 1.0f, 0.4f));
    runtime.StepFrames(4);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(incremental, 2.0f);
    // The sequence is now past both children, which must keep the value of their last loop and not
    // wrap into a new one.
    runtime.StepFrames(2);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(incremental, 2.0f);
    EXPECT_NEAR(later, 0.5f, 1e-5);
}

TEST_F(TweenFixture, InstantStepsInALoopingSequenceReplayEachLoop) {
    obj->transform.SetLocalPosition({0, 0, 0});
    Sequence seq = Tweens::CreateSequence();
    // One loop is 0.5 s: 0.2 s to x = 1, a jump to -1 that takes no time, 0.1 s of waiting, and
    // 0.2 s back to 0.
    seq.Append(Tweens::LocalMoveX(obj, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(obj, {-1, 0, 0}, 0.0f))  // a jump
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMoveX(obj, 0.0f, 0.2f).SetEase(Ease::Linear));
    seq.SetLoops(2);
    runtime.StepFrames(2);
    EXPECT_EQ(obj->transform.localPosition().x, -1.0f);
    runtime.StepFrames(2);
    EXPECT_NEAR(obj->transform.localPosition().x, -0.5f, 1e-5);
    runtime.StepFrames(2);  // 0.1 s into the second loop
    // Half way from 0 to 1, so the second loop starts again from the recorded 0. One frame later
    // the jump must happen again although it has no duration.
    EXPECT_NEAR(obj->transform.localPosition().x, 0.5f, 1e-5);
    runtime.StepFrames(1);
    EXPECT_EQ(obj->transform.localPosition().x, -1.0f);
    runtime.StepFrames(3);
    EXPECT_EQ(obj->transform.localPosition().x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, YoyoSequencePlaysAnInstantStepBackwards) {
    obj->transform.SetLocalPosition({0, 0, 0});
    Sequence seq = Tweens::CreateSequence();
    seq.AppendInterval(0.1f).Append(Tweens::LocalMoveX(obj, -1.0f, 0.0f)).AppendInterval(0.2f);
    seq.SetLoops(2, LoopType::Yoyo);
    runtime.StepFrames(1);
    EXPECT_EQ(obj->transform.localPosition().x, -1.0f);
    // At 0.4 s the 0.3 s timeline is 0.1 s into its way back and stands at 0.2 s, still past the
    // jump at 0.1 s.
    runtime.StepFrames(3);  // on the way back, before the step
    EXPECT_EQ(obj->transform.localPosition().x, -1.0f);
    // Frame 5 would stand exactly on the jump, so the check waits for frame 6, when the timeline
    // is back at 0 and the jump has been undone.
    runtime.StepFrames(2);  // back across it
    EXPECT_EQ(obj->transform.localPosition().x, 0.0f);
}

TEST_F(TweenFixture, SequenceEaseShapesTheWholeTimeline) {
    float v = 0;
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Linear(&v, 1.0f, 1.0f));
    seq.SetEase(Ease::InQuad);
    runtime.StepFrames(5);
    // The sequence's ease turns half of the time into 0.5 x 0.5 = 0.25 of the timeline, and the
    // linear child simply follows that position.
    EXPECT_NEAR(v, 0.25f, 1e-5);
}

TEST_F(TweenFixture, NestedTweensAreDrivenByTheirSequenceOnly) {
    engine::LogCapture log;
    float v = 0, w = 0;
    Tween inner = Linear(&v, 1.0f, 0.5f);
    Sequence child = Tweens::CreateSequence();
    child.Append(inner);
    Sequence seq = Tweens::CreateSequence();
    // The join lines `w` up with the start of `child` at 0.2 s, so its 1.0 s sets the total of 1.2
    // s.
    seq.AppendInterval(0.2f).Append(child).Join(Linear(&w, 2.0f, 1.0f));
    // Only the outer sequence counts as active; the tweens and the sequence nested in it are no
    // longer run on their own.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    // Both calls are refused with a log message, and `v` still moves on below as though they had
    // not been made.
    inner.Pause();
    inner.Kill();
    EXPECT_TRUE(log.Contains("nested in a sequence"));
    runtime.StepFrames(4);
    // At 0.4 s both have run for 0.2 s: `v` is at 0.2 / 0.5 and `w` at 2 x 0.2 / 1.0, which is 0.4
    // for each.
    EXPECT_NEAR(v, 0.4f, 1e-5);
    EXPECT_NEAR(w, 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.2f);
    runtime.StepFrames(8);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(w, 2.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenFixture, KillingASequenceKillsItsChildren) {
    struct Case { const char* name; bool complete; const char* events; float value; };
    const Case cases[] = {
        {"kill(false)", false, "child.kill seq.kill", 0.4f},
        {"kill(true)", true, "child.complete seq.complete child.kill seq.kill", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        float v = 0;
        bool callbackRan = false;
        Tween child = Linear(&v, 1.0f, 0.5f);
        // One shared list takes the events of child and sequence, so the order between them is
        // checked too: children before their sequence, and completions before kills.
        child.OnKill([this] { events.push_back("child.kill"); }).OnComplete([this] { events.push_back("child.complete"); });
        Sequence seq = Tweens::CreateSequence();
        seq.Append(child).AppendCallback([&] { callbackRan = true; });
        seq.OnKill([this] { events.push_back("seq.kill"); }).OnComplete([this] { events.push_back("seq.complete"); });
        runtime.StepFrames(2);
        seq.Kill(c.complete);
        EXPECT_FALSE(child.IsActive());
        EXPECT_FALSE(callbackRan);  // a jump to the end skips callbacks on the way
        // More frames after the kill show that no event arrives late and that the value no longer
        // changes.
        runtime.StepFrames(5);
        EXPECT_EQ(Events(), c.events);
        EXPECT_NEAR(v, c.value, 1e-5);
    }
}

TEST_F(TweenFixture, KillFromASequenceCallbackStopsTheRestOfTheFrame) {
    float v = 0;
    Sequence seq = Tweens::CreateSequence();
    // The callback sits at time 0, so it kills the sequence in the first frame before the tween is
    // reached. `v` therefore stays at 0 instead of moving to 0.2. The lambda refers to `seq`
    // itself, which must outlive the frames stepped here.
    seq.AppendCallback([&] { seq.Kill(); }).Append(Linear(&v, 1.0f, 0.5f)).AppendCallback(Record("never"));
    seq.OnKill(Record("kill"));
    runtime.StepFrames(3);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(Events(), "kill@1");
}

TEST_F(TweenFixture, KillsFromCallbacksOfAJumpWaitForTheJumpToEnd) {
    float v = 0, w = 0;
    Sequence seq = Tweens::CreateSequence();
    Tween first = Linear(&v, 1.0f, 0.5f);
    first.OnComplete([&] { seq.Kill(); });  // frees nothing while the sequence is still walked
    seq.Append(first).Append(Linear(&w, 1.0f, 0.5f)).OnKill(Record("kill"));
    // Jumping to the end completes `first`, whose callback calls Kill on the sequence that is
    // being walked. The two requests together must give a single kill event, at frame 0 because no
    // frame has been stepped yet.
    seq.Kill(true);
    EXPECT_EQ(Events(), "kill@0");
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(seq.IsActive());
    runtime.StepFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, BuildingRulesAreEnforced) {
    engine::LogCapture log;
    float v = 0;
    Tween started = Linear(&v, 1.0f, 1.0f);
    // Stepping one frame makes the tween start by itself, after which no sequence may take it.
    runtime.StepFrames(1);
    Sequence seq = Tweens::CreateSequence();
    seq.Append(started);  // already playing on its own
    EXPECT_TRUE(log.Contains("[Sequence] Only an active tween"));
    // A sequence cannot contain itself. This append and the one before it add nothing, as the
    // duration of 0.5 s checked below shows.
    seq.Append(seq);
    Tween endless = Linear(&v, 1.0f, 0.5f).SetLoops(-1);
    // An endless child would leave the sequence without an end. It is logged and counts with a
    // single pass, which gives the 0.5 s.
    seq.Append(endless);
    EXPECT_TRUE(log.Contains("cannot loop without end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    // The first step starts the sequence and fixes its timeline, so the interval that follows is
    // refused and the duration stays at 0.5 s.
    runtime.StepFrames(1);
    seq.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("has started"));
    Sequence outer = Tweens::CreateSequence();
    Sequence inner = Tweens::CreateSequence();
    outer.Append(inner);
    inner.AppendInterval(1.0f);  // its place in `outer` is fixed
    EXPECT_TRUE(log.Contains("is nested"));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

}  // namespace
