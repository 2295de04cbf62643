// The drawing board on the real game, headless, every measured frame drawn at 1280 x 720 by the
// software renderer:
//   BM_FullBoardAgainstEmptyBoard  frames of a board holding 20,000 recorded points in 200
//                                  strokes and frames of the empty board, in alternating blocks
//                                  of one run; counters: full_ms, empty_ms, ratio, points, strokes
//   BM_TenFingersDrawing           a frame while ten fingers draw at once (each recording a point
//                                  every frame, lifted and put down again every 100 frames)
//   BM_TenFingersForAMinuteMemory  the heap in use and the resident memory: the board open, after
//                                  60 s of ten fingers drawing, and after the board is left;
//                                  counters in MB
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchGame.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"
#include "game/minigames/drawing/Drawing.h"

namespace {

constexpr int FINGERS = 10;
// Frames a finger stays down: it records its first point and then one a frame.
constexpr int STROKE_FRAMES = 100;
// Each finger goes round a circle of at least this radius (world units) at this many units a
// frame: every frame's chord (0.549 or more) is beyond the board's 0.5, so every frame records a
// point. The circles stay clear of the pens and buttons.
constexpr float RADIUS = 2.2f, STEP = 0.55f;

double HeapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double RssMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        double kb = 0;
        if (words >> key >> kb && key == "VmRSS:") return kb / 1024.0;
    }
    return 0;
}

struct Board : bench::BenchGame {
    Board() : BenchGame("drawing", bench::Drawing::On) {
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        StepUntil([this] { return !runtime->scenes().IsLoaded(SceneNames::Home); });
        heapBeforeMb = HeapMb();
        rssBeforeMb = RssMb();
        runtime->scenes().LoadSceneAsync(SceneNames::GAME_DRAWING);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::GAME_DRAWING); });
        for (int i = 0; i < 30; ++i) Frame();
    }
    ::Drawing& drawing() { return *runtime->scenes().GetScene(SceneNames::GAME_DRAWING)->Find("Drawing")->GetComponent<::Drawing>(); }

    // Where finger `f` is `frame` frames into a stroke of round `round`, on screen.
    engine::Vec2 FingerAt(int f, int round, int frame) {
        engine::Vec2 centre{-4.0f + static_cast<float>(f % 5) * 2.4f, 0.8f + static_cast<float>(f / 5) * 1.4f};
        float radius = RADIUS + 0.02f * static_cast<float>(round % 10);
        float a = static_cast<float>(round) * 0.7f + static_cast<float>(frame) * STEP / radius;
        engine::Vec2 world = centre + engine::Vec2{std::cos(a), std::sin(a)} * radius;
        return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    }
    // One frame of ten fingers `frame` frames into their strokes (down at 0, up at STROKE_FRAMES).
    void FingersFrame(int round, int frame, bool drawn) {
        for (int f = 0; f < FINGERS; ++f) {
            engine::Vec2 p = FingerAt(f, round, frame);
            if (frame == 0) input->InjectTouchDown(1 + f, p);
            else if (frame == STROKE_FRAMES) input->InjectTouchUp(1 + f, p);
            else input->InjectTouchMove(1 + f, p);
        }
        if (drawn) Frame();
        else runtime->StepFrames(1);
    }
    // `rounds` rounds of ten strokes of STROKE_FRAMES points each, not drawn.
    void Fill(int rounds) {
        for (int r = 0; r < rounds; ++r)
            for (int frame = 0; frame <= STROKE_FRAMES; ++frame) FingersFrame(r, frame, false);
    }
    int Points() {
        int n = 0;
        for (engine::Object* o : drawing().container->Children()) n += o->GetComponent<engine::LineRenderer>()->positionCount();
        return n;
    }
    // Milliseconds a drawn frame takes, over `frames` frames after `warm` unmeasured ones.
    double TimeFrames(int warm, int frames) {
        for (int i = 0; i < warm; ++i) Frame();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) Frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    }
    double heapBeforeMb = 0, rssBeforeMb = 0;
};

void BM_FullBoardAgainstEmptyBoard(benchmark::State& state) {
    Board board;
    double full = 0, empty = 0;
    int blocks = 0, points = 0, strokes = 0;
    for (auto _ : state) {
        for (int block = 0; block < 4; ++block, ++blocks) {
            board.drawing().DeleteLines();
            board.Frame();
            empty += board.TimeFrames(30, 120);
            board.Fill(20);
            points = board.Points();
            strokes = static_cast<int>(board.drawing().container->Children().size());
            full += board.TimeFrames(30, 120);
        }
    }
    state.counters["full_ms"] = full / blocks;
    state.counters["empty_ms"] = empty / blocks;
    state.counters["ratio"] = full / empty;
    state.counters["points"] = points;
    state.counters["strokes"] = strokes;
}

void BM_TenFingersDrawing(benchmark::State& state) {
    Board board;
    int frame = 0, round = 0;
    for (auto _ : state) {
        board.FingersFrame(round, frame, true);
        if (++frame > STROKE_FRAMES) frame = 0, ++round;
    }
    state.counters["strokes"] = static_cast<double>(board.drawing().container->Children().size());
    state.counters["points"] = board.Points();
}

void BM_TenFingersForAMinuteMemory(benchmark::State& state) {
    for (auto _ : state) {
        Board board;
        double heapOpen = HeapMb(), rssOpen = RssMb();
        int frame = 0, round = 0;
        for (int i = 0; i < 60 * 60; ++i) {
            board.FingersFrame(round, frame, true);
            if (++frame > STROKE_FRAMES) frame = 0, ++round;
        }
        double heapDrawn = HeapMb(), rssDrawn = RssMb();
        int points = board.Points();
        // Left as the frame leaves it: the scene unloaded, then what no loaded scene uses.
        board.runtime->scenes().UnloadSceneAsync(SceneNames::GAME_DRAWING);
        board.StepUntil([&] { return !board.runtime->scenes().IsLoaded(SceneNames::GAME_DRAWING); });
        board.runtime->scenes().UnloadUnusedAssets();
        for (int i = 0; i < 10; ++i) board.Frame();
        state.counters["heap_before_mb"] = board.heapBeforeMb;
        state.counters["heap_open_mb"] = heapOpen;
        state.counters["heap_after_60s_mb"] = heapDrawn;
        state.counters["heap_left_mb"] = HeapMb();
        state.counters["rss_open_mb"] = rssOpen;
        state.counters["rss_after_60s_mb"] = rssDrawn;
        state.counters["rss_left_mb"] = RssMb();
        state.counters["points"] = points;
    }
}

}  // namespace

BENCHMARK(BM_FullBoardAgainstEmptyBoard)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TenFingersDrawing)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TenFingersForAMinuteMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
