// The order of a frame's phases, the 50 Hz fixed step, the clamp of long frames and the camera
// projection.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

// Drives a Runtime frame by frame and checks what runs, in which order, how often and with what
// duration. Phases and the runtime hooks append names to one shared vector, which gives the order
// of a whole frame; the later tests count updates and fixed steps for chosen frame lengths
// instead. Fixed steps come from an accumulator of 20 ms steps, so a frame may hold none, one or
// several. The last test uses the runtime just for its screen size and scene.
struct Phases : engine::Component {
    // Null until the test sets it, which must happen before the first frame, as the callbacks
    // don't check it.
    std::vector<std::string>* out = nullptr;
    void Update(float) override { out->push_back("Update"); }
    void LateUpdate(float) override { out->push_back("LateUpdate"); }
    void FixedUpdate(float) override { out->push_back("FixedUpdate"); }
    // Waits before it records, so starting the routine adds no entry; each turn of the loop then
    // gives one entry early and one late in the same frame.
    engine::Routine Waits() {
        while (true) {
            co_await engine::NextFrame();
            out->push_back("Routine");
            co_await engine::EndOfFrame();
            out->push_back("EndOfFrame");
        }
    }
};

TEST(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    // Declared before the runtime, so it outlives the hooks and the component that point to it.
    std::vector<std::string> order;
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("S");
    auto* p = scene->CreateRoot("P")->AddComponent<Phases>();
    p->out = &order;
    using engine::Phase;
    for (auto [phase, name] : {std::pair{Phase::Input, "Input"}, {Phase::FixedStep, "Physics"}, {Phase::Tweens, "Tweens"},
                               {Phase::Render, "Render"}, {Phase::FrameEnd, "FrameEnd"}})
        runtime.AddHook(phase, [&order, n = std::string(name)](float) { order.push_back(n); });
    // A first frame of 1/60 s is shorter than a 20 ms step and would show no FixedUpdate or
    // Physics, so it is run and its entries are cleared below.
    runtime.StepFrames(1);
    p->StartRoutine(p->Waits());
    runtime.Post([&] { order.push_back("Queue"); });
    order.clear();
    runtime.StepFrames(1);  // frame 2: the accumulator passes one 20 ms step
    EXPECT_EQ(order, (std::vector<std::string>{"Input", "FixedUpdate", "Physics", "Update", "Routine", "Tweens", "LateUpdate",
                                               "Render", "EndOfFrame", "Queue", "FrameEnd"}));
}

TEST(FrameLoopTest, FixedStepsRunAtFiftyHertzWhateverTheFrameRate) {
    struct Case { double frameSeconds; int frames; int fixedSteps; };
    // One second holds 50 steps at each of the first three rates. Rounded to whole microseconds,
    // 30 frames of 33,333 make 999,990, just short of the fiftieth step, so the count holds only
    // if that rounding is made up for.
    const Case cases[] = {{1.0 / 60, 60, 50}, {1.0 / 30, 30, 50}, {1.0 / 120, 120, 50}, {0.02, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        Journal journal;
        engine::Runtime runtime;
        runtime.SetFixedFrameSeconds(c.frameSeconds);
        auto* probe = runtime.scenes().CreateScene("S")->CreateRoot("P")->AddComponent<Probe>(journal);
        runtime.StepFrames(c.frames);
        EXPECT_EQ(probe->fixedUpdates, c.fixedSteps);
        EXPECT_EQ(probe->updates, c.frames);
    }
}

// Records the frame durations its updates were given.
struct DeltaRecorder : engine::Component {
    std::vector<float> updates;
    int fixedSteps = 0;
    void Update(float dt) override { updates.push_back(dt); }
    void FixedUpdate(float) override { ++fixedSteps; }
};

TEST(FrameLoopTest, ALongRealFrameAdvancesTheGameByAThirdOfASecondAtMost) {
    // The game clock advances by gameMicros, the unscaled clock by realCounted; both are limited,
    // and only the first follows the time scale.
    struct Case { const char* name; int64_t realMicros; float timeScale; int64_t gameMicros; int64_t realCounted; int fixedSteps; };
    // 333,333 µs hold 16 steps of 20,000 with a rest. In slow motion the limit comes before the
    // scale: 5,000,000 is cut to 333,333 and then halved to 166,667, which holds 8 steps. Scaling
    // first would give 2,500,000 and, after the cut, 333,333. Negative time counts as zero.
    const Case cases[] = {
        {"ordinary frame", 16667, 1, 16667, 16667, 0},
        {"exactly the limit", 333333, 1, 333333, 333333, 16},
        {"a little longer", 400000, 1, 333333, 333333, 16},
        {"a debugger stop of a minute", 60000000, 1, 333333, 333333, 16},
        {"a long frame in slow motion", 5000000, 0.5f, 166667, 333333, 8},
        {"a clock that went backwards", -5000, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime runtime;
        auto* recorder = runtime.scenes().CreateScene("S")->CreateRoot("R")->AddComponent<DeltaRecorder>();
        runtime.SetTimeScale(c.timeScale);
        // Read just before the step, so the differences below cover this one frame.
        const int64_t time = runtime.timeMicros(), real = runtime.unscaledTimeMicros();
        const int fixedBefore = recorder->fixedSteps;
        runtime.Step(c.realMicros);
        EXPECT_EQ(runtime.timeMicros() - time, c.gameMicros);
        EXPECT_EQ(runtime.unscaledTimeMicros() - real, c.realCounted);
        // Update runs even when the clock went backwards, with a duration of 0.
        EXPECT_FLOAT_EQ(recorder->updates.back(), c.gameMicros / 1e6f);
        EXPECT_EQ(recorder->fixedSteps - fixedBefore, c.fixedSteps);
    }
}

TEST(FrameLoopTest, CameraConvertsBetweenWorldAndScreen) {
    engine::Runtime runtime;
    runtime.SetScreenSize(1920, 1080);
    engine::Object* o = runtime.scenes().CreateScene("S")->CreateRoot("Cam");
    o->tag = "MainCamera";
    auto* cam = o->AddComponent<engine::Camera>();
    o->transform.SetLocalPosition({10, 5, -10});
    EXPECT_EQ(engine::Camera::Main(), cam);
    // The view is 10.8 units high, and 10.8 / 1080 is 0.01.
    EXPECT_FLOAT_EQ(cam->UnitsPerPixel(), 0.01f);
    engine::Vec2 centre = cam->WorldToScreenPoint({10, 5, 0});
    EXPECT_FLOAT_EQ(centre.x, 960);
    EXPECT_FLOAT_EQ(centre.y, 540);
    // Screen (0, 0) is the lower left corner: 960 pixels left of the centre are 9.6 units, 540
    // below it are 5.4.
    engine::Vec3 corner = cam->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(corner.x, 10 - 9.6f, 1e-4);
    EXPECT_NEAR(corner.y, 5 - 5.4f, 1e-4);
    runtime.SetScreenSize(1024, 768);  // 4:3 shows less width at the same size
    // The half height stays 5.4 and the width follows the aspect ratio, giving 7.2 instead of 9.6.
    EXPECT_NEAR(cam->HalfExtents().x, 5.4f * 4 / 3, 1e-4);
    engine::Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({100, 700}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 700, 1e-3);
    // An inactive camera object doesn't count as the main one, so callers of Main must expect
    // null.
    o->SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

}  // namespace
