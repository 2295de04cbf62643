// Routines: waits landing on exact frames, nesting, and stopping by handle, deactivation and
// destruction of the owner.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using engine::Object;

namespace {

class Runner : public engine::Component {
public:
    std::vector<int64_t> marks;  // frame numbers at which the routine passed a point

    engine::Routine WaitThenMark(float seconds) {
        co_await engine::WaitSeconds(seconds);
        marks.push_back(engine::Time::frameCount());
    }
    engine::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame();
            marks.push_back(engine::Time::frameCount());
        }
    }
    // The routine keeps only the pointer, so the flag must live until the wait has ended.
    engine::Routine Until(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        marks.push_back(engine::Time::frameCount());
    }
    engine::Routine Inner(float seconds) {
        co_await engine::WaitSeconds(seconds);
        // Negative, so that a list of marks tells the inner routine's points from the outer's.
        marks.push_back(-engine::Time::frameCount());
    }
    engine::Routine Outer() {
        // The outer routine is suspended until the inner one ends, and the second wait counts from
        // the frame in which the first ended: 6, then 12.
        co_await Inner(0.1f);
        co_await Inner(0.1f);
        marks.push_back(engine::Time::frameCount());
    }
    engine::Routine EndOfFrameMark(bool* renderedBefore, const bool* rendered) {
        co_await engine::EndOfFrame();
        *renderedBefore = *rendered;
        marks.push_back(engine::Time::frameCount());
    }
    engine::Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
    engine::Routine DeactivatesSelf() {
        object()->SetActive(false);
        marks.push_back(1);  // code runs on until the next wait
        co_await engine::NextFrame();
        marks.push_back(2);
    }
};

struct RoutineTest : ::testing::Test {
    // Members are initialised in this order, and each one needs the one before it. No frame has
    // run yet, so the first step of a test is frame 1.
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    Object* object = scene->CreateRoot("Runner");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitSecondsEndsOnTheExactFrame) {
    struct Case { float seconds; int64_t frame; };
    // Started before frame 1: a wait of 0.5 s at 1/60 s per frame ends in frame 30.
    const Case cases[] = {{0.5f, 30}, {1.0f, 60}, {1.0f / 60.0f, 1}, {0.0f, 1}, {2.0f, 120}, {0.51f, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        runner->marks.clear();
        // The cases share one runtime whose frame count keeps growing, so each is measured from
        // its own start. The 130 steps leave room for the longest wait, 120 frames.
        int64_t start = runtime.frameCount();
        runner->StartRoutine(runner->WaitThenMark(c.seconds));
        runtime.StepFrames(130);
        ASSERT_EQ(runner->marks.size(), 1u);
        EXPECT_EQ(runner->marks[0] - start, c.frame);
    }
}

TEST_F(RoutineTest, NextFrameUntilAndEndOfFrame) {
    runner->StartRoutine(runner->Frames(3));
    runtime.StepFrames(5);
    EXPECT_EQ(runner->marks, (std::vector<int64_t>{1, 2, 3}));

    runner->marks.clear();
    bool flag = false;
    runner->StartRoutine(runner->Until(&flag));
    runtime.StepFrames(4);
    EXPECT_TRUE(runner->marks.empty());
    flag = true;
    runtime.StepFrames(1);
    // Five frames, then four with the flag unset, then this one: the condition is seen in the
    // first frame after it becomes true.
    EXPECT_EQ(runner->marks, (std::vector<int64_t>{10}));

    runner->marks.clear();
    bool rendered = false, renderedBefore = false;
    // Sets the flag in the render phase, so the routine finds it true only if it resumes later in
    // that same frame.
    int hook = runtime.AddHook(engine::Phase::Render, [&](float) { rendered = true; });
    runner->StartRoutine(runner->EndOfFrameMark(&renderedBefore, &rendered));
    runtime.StepFrames(1);
    EXPECT_EQ(runner->marks, (std::vector<int64_t>{11}));  // the same frame, after rendering
    EXPECT_TRUE(renderedBefore);
    // The hook refers to local variables and must go before they do.
    runtime.RemoveHook(hook);
}

TEST_F(RoutineTest, NestedRoutinesRunInSequence) {
    runner->StartRoutine(runner->Outer());
    runtime.StepFrames(20);
    // 0.1 s = 6 frames each; the outer continues in the same frame as the second inner ends.
    EXPECT_EQ(runner->marks, (std::vector<int64_t>{-6, -12, 12}));
}

// Each way of stopping is tried on a wait of 30 frames after only 10, so the routine is certainly
// still waiting. The 40 frames that follow are enough for one that was not really stopped to
// finish.
TEST_F(RoutineTest, StoppingTable) {
    enum class How { Handle, Deactivate, Destroy, DestroyComponent, StopAll };
    struct Case { const char* name; How how; };
    const Case cases[] = {{"handle", How::Handle}, {"deactivation", How::Deactivate}, {"destruction", How::Destroy},
                          {"component destroyed", How::DestroyComponent}, {"stop all", How::StopAll}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = scene->CreateRoot("Owner");
        auto* r = o->AddComponent<Runner>();
        auto handle = r->StartRoutine(r->WaitThenMark(0.5f));
        EXPECT_TRUE(runtime.IsRoutineRunning(handle));
        runtime.StepFrames(10);
        switch (c.how) {
            case How::Handle: r->StopRoutine(handle); break;
            case How::Deactivate: o->SetActive(false); break;
            case How::Destroy: engine::Destroy(o); break;
            case How::DestroyComponent: engine::Destroy(r); break;
            case How::StopAll: r->StopAllRoutines(); break;
        }
        // Destruction need not be complete when Destroy returns, so one frame passes before the
        // handle is checked.
        runtime.StepFrames(1);
        EXPECT_FALSE(runtime.IsRoutineRunning(handle));
        if (c.how == How::Deactivate) {
            o->SetActive(true);  // reactivation does not resume it
            runtime.StepFrames(40);
            // Marks are read only in this branch, because after the two destruction cases the
            // runner must no longer be used.
            EXPECT_TRUE(r->marks.empty());
            engine::Destroy(o);
        }
        runtime.StepFrames(40);
    }
    // Covers all five cases together: no stopped routine may stay in the runtime's count.
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

TEST_F(RoutineTest, StaleHandleIsInertAfterSlotReuse) {
    auto first = runner->StartRoutine(runner->Frames(1));
    runtime.StepFrames(2);
    EXPECT_FALSE(runtime.IsRoutineRunning(first));
    auto second = runner->StartRoutine(runner->Frames(5));
    EXPECT_EQ(first.id, second.id);  // the slot is reused with a new generation
    // The old handle has the same id as the running routine and differs only in its generation, so
    // a stop that compared ids alone would end the wrong routine.
    runner->StopRoutine(first);
    EXPECT_TRUE(runtime.IsRoutineRunning(second));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnerRunsToItsWaitThenStops) {
    runner->StartRoutine(runner->DeactivatesSelf());
    runtime.StepFrames(3);
    // The second mark is missing because the deactivation took effect at the wait, even though the
    // code before the wait was allowed to finish.
    EXPECT_EQ(runner->marks, (std::vector<int64_t>{1}));
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    engine::LogCapture log;
    // Started first, so the routine that throws stands ahead of the healthy one, which must still
    // reach all three of its frames.
    runner->StartRoutine(runner->Throws());
    runner->StartRoutine(runner->Frames(3));
    runtime.StepFrames(4);
    EXPECT_TRUE(log.Contains("[Routine] Unhandled exception: boom"));
    EXPECT_EQ(runner->marks.size(), 3u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartAndExecuteDelayedRunsAtOnceWithoutDelay) {
    engine::LogCapture log;
    object->SetActive(false);
    auto h = runner->StartRoutine(runner->Frames(1));
    // A refused start returns a handle that tests as false, so callers can detect it without
    // reading the log.
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Contains("Cannot start a routine on inactive object 'Runner'"));
    object->SetActive(true);
    int calls = 0;
    engine::ExecuteDelayed(runner, 0, [&] { ++calls; });
    // No frame has been stepped yet: with a delay of 0 the action runs inside the call itself.
    EXPECT_EQ(calls, 1);
    engine::ExecuteDelayed(runner, 0.5f, [&] { ++calls; });
    // 0.5 s is 30 frames, so the action must still be waiting after 29 and run in the next.
    runtime.StepFrames(29);
    EXPECT_EQ(calls, 1);
    runtime.StepFrames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, MainThreadQueueDrainsOncePerFrameAndGuardsEachAction) {
    engine::LogCapture log;
    std::vector<int> ran;
    std::thread worker([&] {
        runtime.Post([&] { ran.push_back(1); });
        runtime.Post([] { throw std::runtime_error("bad action"); });
        runtime.Post([&] { ran.push_back(3); });
    });
    // Joining before the step makes sure that all three actions are queued, and lets the test use
    // the list without a lock.
    worker.join();
    // Post only queues; the actions run when the main thread steps a frame.
    EXPECT_TRUE(ran.empty());
    runtime.StepFrames(1);
    // The 3 shows that an action that throws does not take the later ones with it.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("[MainThreadQueue] Unhandled exception: bad action"));
}

// Starts a routine that awaits NextFrame twice from one of its callbacks, once, in frame 3.
class StartsFromCallback : public engine::Component {
public:
    enum class From { Start, FixedUpdate, Update, LateUpdate };
    explicit StartsFromCallback(From from) : _from(from) {}
    std::vector<int64_t> marks;
    void Start() override { Maybe(From::Start); }
    void FixedUpdate(float) override { Maybe(From::FixedUpdate); }
    void Update(float) override { Maybe(From::Update); }
    void LateUpdate(float) override { Maybe(From::LateUpdate); }

private:
    void Maybe(From from) {
        // The first test picks the callback under test, the second keeps repeated callbacks from
        // starting another routine, and the third holds back anything before frame 3.
        if (from != _from || _started || engine::Time::frameCount() < 3) return;
        _started = true;
        StartRoutine(TwoFrames());
    }
    engine::Routine TwoFrames() {
        // Taken before any wait, so the first mark is the frame in which the routine was started.
        marks.push_back(engine::Time::frameCount());
        co_await engine::NextFrame();
        marks.push_back(engine::Time::frameCount());
        co_await engine::NextFrame();
        marks.push_back(engine::Time::frameCount());
    }
    From _from;
    bool _started = false;
};

TEST(RoutineFrameTest, NextFrameResumesInTheFollowingFrameWhereverTheRoutineStarted) {
    // Start, FixedUpdate and Update run before the routines of their frame: a routine that they
    // start must not resume in that same frame.
    using From = StartsFromCallback::From;
    struct Case { const char* name; From from; };
    const Case cases[] = {{"Start", From::Start}, {"FixedUpdate", From::FixedUpdate}, {"Update", From::Update}, {"LateUpdate", From::LateUpdate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case makes the frame count start over, so all four can expect the
        // same numbers.
        engine::Runtime own;
        Object* host = own.scenes().CreateScene("S")->CreateRoot("Host");
        own.StepFrames(2);  // Start runs in the frame the component arrives: frame 3
        auto* probe = host->AddComponent<StartsFromCallback>(c.from);
        own.StepFrames(6);
        // One mark per frame from the start frame on. A routine resumed too early would give 3
        // twice, and one resumed too late would skip 4.
        EXPECT_EQ(probe->marks, (std::vector<int64_t>{3, 4, 5}));
    }
}

TEST_F(RoutineTest, TimeScaleSlowsGameTimeButNotRealTime) {
    runtime.SetTimeScale(0.5f);
    runner->StartRoutine(runner->WaitThenMark(0.5f));
    // At half speed each frame adds 1/120 s of game time, so a wait of 0.5 s needs 60 frames and
    // not 30.
    runtime.StepFrames(59);
    EXPECT_TRUE(runner->marks.empty());
    runtime.StepFrames(1);
    EXPECT_EQ(runner->marks.size(), 1u);
    // Unscaled time ignores the factor and has advanced by 60 full frames.
    EXPECT_EQ(runtime.unscaledTimeMicros(), 60 * runtime.fixedFrameMicros());
}

}  // namespace
