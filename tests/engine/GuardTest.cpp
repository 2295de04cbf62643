// The one guard around callbacks: whatever kind of callback throws, the exception is logged once
// as "[origin] Unhandled exception: what", the other callbacks of the same kind still run, and
// the frame loop goes on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using Callback = std::function<void()>;

// Runs `callback` in the lifecycle call or routine named by `where`, once.
class Hooked : public engine::Component {
public:
    // Must be set before the object becomes active, because Awake and OnEnable already compare
    // against it. "Routine" and "WaitUntil" are not lifecycle calls; Start turns them into a
    // started routine.
    std::string where;
    Callback callback;
    void Awake() override { Once("Awake"); }
    void OnEnable() override { Once("OnEnable"); }
    void Start() override {
        Once("Start");
        // Reached only when Once returned normally: for "Start" with a throwing callback the
        // exception has already left this method.
        if (where == "Routine") StartRoutine(Body());
        if (where == "WaitUntil") StartRoutine(Until());
    }
    void Update(float) override { Once("Update"); }
    void LateUpdate(float) override { Once("LateUpdate"); }
    void FixedUpdate(float) override { Once("FixedUpdate"); }
    void OnDestroy() override { Once("OnDestroy"); }
    // Supplies the class part of the expected log origins, such as Hooked::Awake.
    const char* TypeName() const override { return "Hooked"; }

private:
    void Once(const char* name) {
        if (where != name || _done) return;
        // Set before the call, because a throwing callback never comes back here. Set afterwards,
        // the flag would stay false and Update would throw again in each of the ten frames.
        _done = true;
        callback();
    }
    engine::Routine Body() {
        // Puts the callback into a later resume by the frame loop; without this wait it could
        // throw while Start is still starting the routine.
        co_await engine::NextFrame();
        callback();
    }
    engine::Routine Until() {
        // The first check happens in the routine's own step; the later ones in the frame loop.
        co_await engine::WaitUntil([this, checks = 0]() mutable {
            // The counter lives in the lambda, hence mutable. Check one returns false to keep the
            // routine waiting; check two runs the callback from the frame loop, and if that
            // returns, true ends the wait.
            if (++checks == 1) return false;
            callback();
            return true;
        });
    }
    bool _done = false;
};

// Counts the frames that ran to their end.
class FrameCounter : public engine::Component {
public:
    int frames = 0;
    void LateUpdate(float) override { ++frames; }
};

// One fixture serves all rows of the table, so scene, runtime and counter carry over from case to
// case. The log capture is declared first and therefore also covers the building and teardown of
// the runtime.
struct GuardTest : ::testing::Test {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Guarded");
    FrameCounter* counter = scene->CreateRoot("Counter")->AddComponent<FrameCounter>();
    std::vector<std::string> ran;
    // Targets of the tweens, which write to them through pointers in later frames; as members they
    // outlive the arranging lambda.
    float a = 0, b = 0;

    Callback Throwing() {
        return [] { throw std::runtime_error("boom"); };
    }
    Callback Noting(std::string name) {
        // The name is copied, since the callback runs after Noting has returned.
        return [this, name] { ran.push_back(name); };
    }
    // Two components calling back at `where`: the first throws, the second notes "after".
    void TwoComponents(const std::string& where) {
        // The thrower is created first and so comes first in the walk; "after" can then appear
        // only if the walk survived the exception.
        for (Callback cb : {Throwing(), Noting("after")}) {
            engine::Object* o = scene->CreateRoot("Hooked");
            o->SetActive(false);  // set up before its Awake and OnEnable
            auto* h = o->AddComponent<Hooked>();
            h->where = where;
            h->callback = cb;
            // Awake and OnEnable run inside this call, so for those two cases the exception is
            // thrown and caught here, before any frame is stepped.
            o->SetActive(true);
            // Destroyed only after activation, as an object that was never active gets no
            // OnDestroy. The call itself comes at the end of the next frame.
            if (where == "OnDestroy") engine::Destroy(o);
        }
    }
};

struct Case {
    const char* name;
    // Arranges a throwing callback and, after it, one that notes "after".
    std::function<void(GuardTest&)> arrange;
    // The text expected between the square brackets of the log line.
    const char* origin;
};

TEST_F(GuardTest, AThrowingCallbackOfEachKindIsLoggedOnceAndTheRestRuns) {
    const Case cases[] = {
        {"Awake", [](GuardTest& t) { t.TwoComponents("Awake"); }, "Hooked Hooked::Awake"},
        {"OnEnable", [](GuardTest& t) { t.TwoComponents("OnEnable"); }, "Hooked Hooked::OnEnable"},
        {"Start", [](GuardTest& t) { t.TwoComponents("Start"); }, "Hooked Hooked::Start"},
        {"Update", [](GuardTest& t) { t.TwoComponents("Update"); }, "Hooked Hooked::Update"},
        {"LateUpdate", [](GuardTest& t) { t.TwoComponents("LateUpdate"); }, "Hooked Hooked::LateUpdate"},
        {"FixedUpdate", [](GuardTest& t) { t.TwoComponents("FixedUpdate"); }, "Hooked Hooked::FixedUpdate"},
        {"OnDestroy", [](GuardTest& t) { t.TwoComponents("OnDestroy"); }, "Hooked Hooked::OnDestroy"},
        {"routine", [](GuardTest& t) { t.TwoComponents("Routine"); }, "Routine"},
        {"routine condition", [](GuardTest& t) { t.TwoComponents("WaitUntil"); }, "Routine::WaitUntil"},
        {"frame hook",
         [](GuardTest& t) {
             // This hook is called every frame and stays registered for the later cases. The flag
             // limits it to one exception; it is shared because the hook outlives this lambda's
             // locals and a copied std::function must see the same flag.
             auto once = std::make_shared<bool>(false);
             t.runtime.AddHook(engine::Phase::Tweens, [once](float) {
                 if (!*once) {
                     *once = true;
                     throw std::runtime_error("boom");
                 }
             });
             auto noted = std::make_shared<bool>(false);
             t.runtime.AddHook(engine::Phase::Tweens, [&t, noted](float) {
                 if (!*noted) t.ran.push_back("after");
                 *noted = true;
             });
         },
         "Runtime::Phase(Tweens)"},
        {"main-thread queue",
         [](GuardTest& t) {
             // Posted callbacks run once and are then gone, so these need no flag.
             t.runtime.Post(t.Throwing());
             t.runtime.Post(t.Noting("after"));
         },
         "MainThreadQueue"},
        {"tween callback",
         [](GuardTest& t) {
             // 0.05 s is three frames of 1/60 s, so both tweens finish well within the ten frames
             // stepped below.
             engine::Tweens::To(&t.a, 1.0f, 0.05f).OnComplete(t.Throwing());
             engine::Tweens::To(&t.b, 1.0f, 0.05f).OnComplete(t.Noting("after"));
         },
         "Tween::OnComplete"},
        {"sequence callback",
         [](GuardTest& t) {
             // Both callbacks sit at the same point, after the interval: the sequence has to carry
             // on past the step that threw.
             engine::Tweens::CreateSequence().AppendInterval(0.05f).AppendCallback(t.Throwing()).AppendCallback(t.Noting("after"));
         },
         "Sequence::Callback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, while Hooked objects of earlier cases may still be in the scene;
        // their _done flags keep them silent.
        ran.clear();
        log.Clear();
        const int framesBefore = counter->frames;
        c.arrange(*this);
        runtime.StepFrames(10);
        EXPECT_EQ(log.Count(std::string("[") + c.origin + "] Unhandled exception: boom"), 1);
        // Together with the line above, this rules out a second report of the same exception under
        // another origin.
        EXPECT_EQ(log.Count("Unhandled exception"), 1);
        EXPECT_EQ(ran, std::vector<std::string>{"after"});
        // Each of the ten frames got as far as LateUpdate.
        EXPECT_EQ(counter->frames, framesBefore + 10);
    }
}

TEST_F(GuardTest, SignalHandlersAndFadesAreGuardedToo) {
    engine::Signal<int> signal;
    signal.SetOrigin("Door::onOpened");
    std::vector<int> seen;
    engine::Connection first = signal.Connect([](int) { throw std::runtime_error("boom"); });
    engine::Connection second = signal.Connect([&seen](int v) { seen.push_back(v); });
    // Raised twice to show that a handler that threw stays connected: it throws and is logged
    // again for 8, and the second handler receives both values.
    signal.Raise(7);
    signal.Raise(8);
    EXPECT_EQ(seen, (std::vector<int>{7, 8}));
    EXPECT_EQ(log.Count("[Door::onOpened] Unhandled exception: boom"), 2);  // once per raise

    engine::Audio audio(runtime);
    engine::AudioChannel a = audio.TakeLoopChannel(), b = audio.TakeLoopChannel();
    bool faded = false;
    // Throws another exception type than the cases above, with its own text. The fade lasts 0.1 s,
    // six frames of 1/60 s, so ten are enough.
    audio.Fade(a, 0.0f, 0.1f, [] { throw std::logic_error("fade"); });
    audio.Fade(b, 0.0f, 0.1f, [&faded] { faded = true; });
    runtime.StepFrames(10);
    EXPECT_TRUE(faded);
    EXPECT_EQ(log.Count("[Audio::Fade] Unhandled exception: fade"), 1);
}

TEST(InvokeGuarded, ReportsWhetherTheCallbackThrewAndNamesUnknownExceptions) {
    engine::LogCapture log;
    int calls = 0;
    EXPECT_TRUE(engine::InvokeGuarded("Test::Fine", [&calls] { ++calls; }));
    // An int has no what(), so the log line ends without a colon and text. The return value is
    // true only when the callback came back normally.
    EXPECT_FALSE(engine::InvokeGuarded("Test::Odd", [] { throw 42; }));
    EXPECT_EQ(calls, 1);
    // Stops the test when no line was logged, before the indexing below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Test::Odd] Unhandled exception");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

}  // namespace
