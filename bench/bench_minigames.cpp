// The pharmacy's sorting game and the lab's match-three on the real game, headless, every frame
// drawn at 1280 x 720 by the software renderer:
//   BM_SortHeapFrame        a frame with all 16 things on the counter while a finger drags one
//                           round the heap; counter: longest_ms, the busiest frame
//   BM_Match3CascadeFrame   a frame of a full-board clear: every gem of the board in a line, so the
//                           swap shrinks all 36 and the refill drops all 36 from above, the
//                           cascade that follows included; counter: longest_ms
//   BM_FindMatchesAndDeadBoardTest   FindMatches plus the test for a swap that makes a line on a
//                           6 x 6 board: Arg 0 random boards (a move is usually found early),
//                           Arg 1 a board without lines or moves (every swap tried: the worst case)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"
#include "game/minigames/match3/Gem.h"
#include "game/minigames/match3/GemView.h"
#include "game/minigames/sorting/SortTheThings.h"
#include "game/minigames/sorting/SortTheThingsItem.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game : bench::BenchGame {
    explicit Game(const char* scene) : BenchGame(std::string("minigame_") + scene, bench::Drawing::On) {
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->scenes().LoadSceneAsync(scene);
        StepUntil([this, scene] { return runtime->scenes().IsLoaded(scene) && !runtime->scenes().IsLoaded(SceneNames::Home); });
        for (int i = 0; i < 30; ++i) Frame();
    }
    // One drawn frame, timed; the longest so far is kept.
    void TimedFrame(benchmark::State& state) {
        const auto start = Clock::now();
        Frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    engine::Vec2 Screen(engine::Vec2 world) const { return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}); }
    double longest = 0;
};

void BM_SortHeapFrame(benchmark::State& state) {
    Game game(SceneNames::GAME_SORT_THE_THINGS);
    auto* sorting = engine::Object::Find("SortTheThings")->GetComponent<SortTheThings>();
    // A finger goes round in a circle over the heap, dragging the thing it came down on.
    const engine::Vec2 centre = sorting->items().back()->transform().position().xy();
    game.input->InjectTouchDown(1, game.Screen(centre));
    int frame = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(frame++) * 0.05f;
        game.input->InjectTouchMove(1, game.Screen({centre.x + 1.5f * (std::cos(a) - 1), centre.y + 1.0f * std::sin(a)}));
        game.TimedFrame(state);
        if (sorting->timeRemaining() < 5) sorting->SetTimeRemaining(60);  // the heap stays for every iteration
    }
    state.counters["longest_ms"] = game.longest * 1e3;
    state.counters["things"] = static_cast<double>(sorting->items().size());
}

void BM_Match3CascadeFrame(benchmark::State& state) {
    Game game(SceneNames::GAME_MEMORY);
    auto* view = engine::Object::Find("Memory")->GetComponent<GemView>();
    const std::vector<std::string> allInLines = {"RRRYYY", "WWWBBB", "YYYRRR", "BBBWWW", "RRRYYY", "WWWBBB"};
    int cleared = 0;
    for (auto _ : state) {
        if (!view->isPerformingSwap) {
            state.PauseTiming();
            view->SetBoard(allInLines);
            view->OnGemDrag(view->gems[view->GetIndex(0, 0)]->object(), {0, 1, 0});
            ++cleared;
            state.ResumeTiming();
        }
        game.TimedFrame(state);
    }
    state.counters["longest_ms"] = game.longest * 1e3;
    state.counters["full_clears"] = cleared;
}

void BM_FindMatchesAndDeadBoardTest(benchmark::State& state) {
    engine::Random random(42);
    std::vector<std::vector<Gem::Color>> boards(64, std::vector<Gem::Color>(36));
    const char* dead = "RYWBRYWBRYWBRYWBRYWBRYWBRYWBRYWBRYWB";  // rows alternate RYWBRY and WBRYWB
    for (auto& board : boards)
        for (size_t k = 0; k < board.size(); ++k) {
            const int row = static_cast<int>(k) / 6, col = static_cast<int>(k) % 6;
            board[k] = state.range(0) == 1 ? Gem::FromLetter(dead[(row % 2) * 6 + col])
                                           : static_cast<Gem::Color>(random.Range(1, 5));
        }
    std::vector<int> found;
    size_t i = 0;
    int deadBoards = 0;
    for (auto _ : state) {
        const std::vector<Gem::Color>& board = boards[i++ % boards.size()];
        GemView::FindMatches(board.data(), 6, 6, found);
        const bool move = GemView::HasPossibleMove(board.data(), 6, 6);
        deadBoards += move ? 0 : 1;
        benchmark::DoNotOptimize(found.data());
        benchmark::DoNotOptimize(move);
    }
    state.counters["dead_share"] = benchmark::Counter(deadBoards, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_SortHeapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Match3CascadeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindMatchesAndDeadBoardTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
