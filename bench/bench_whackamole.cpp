// Whack-a-mole on the real game, headless, every frame drawn at 1280 x 720 by the software
// renderer, from the clock's 21 s on (every wave six figures, rising and sinking fastest):
//   BM_WhackAMoleFrame        a frame of the game; counters: figures out of their holes and
//                             figures moving, on average per frame
//   BM_WhackAMoleFrameSixMoving  only the frames in which all six figures move (manual time)
// A new game starts (the scene loaded anew) when one ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchGame.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"
#include "game/minigames/whackamole/Mole.h"
#include "game/minigames/whackamole/WhackAMole.h"

namespace {

// Seconds of play from which every wave has six figures.
constexpr float SIX_FIGURES_FROM = 21;

struct Game : bench::BenchGame {
    Game() : BenchGame("whackamole", bench::Drawing::On) { Start(); }
    // The game scene in place of home (or of the last game), run on to its six-figure waves.
    void Start() {
        const char* leaving = runtime->scenes().IsLoaded(SceneNames::Home) ? SceneNames::Home : SceneNames::GAME_WHACK_A_MOLE;
        runtime->scenes().UnloadSceneAsync(leaving);
        runtime->scenes().LoadSceneAsync(SceneNames::GAME_WHACK_A_MOLE);
        StepUntil([this] { return game() && !game()->finished() && !runtime->scenes().IsLoaded(SceneNames::Home); });
        while (game()->timeElapsed < SIX_FIGURES_FROM) runtime->StepFrames(1);
    }
    WhackAMole* game() {
        engine::Object* root = engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE);
        return root ? root->GetComponent<WhackAMole>() : nullptr;
    }
    // A frame of play; a finished game is followed by a new one first.
    void Play() {
        if (game()->finished()) Start();
        Frame();
    }
    int Count(bool moving) {
        int n = 0;
        for (Mole* m : game()->moles) {
            const bool rising = m->state == Mole::State::Rising || m->state == Mole::State::Sinking || m->state == Mole::State::Hit;
            if (moving ? rising : m->state != Mole::State::Hidden && m->state != Mole::State::Waiting) ++n;
        }
        return n;
    }
};

void BM_WhackAMoleFrame(benchmark::State& state) {
    Game game;
    double out = 0, moving = 0;
    for (auto _ : state) {
        game.Play();
        out += game.Count(false);
        moving += game.Count(true);
    }
    state.counters["figures_out"] = benchmark::Counter(out, benchmark::Counter::kAvgIterations);
    state.counters["figures_moving"] = benchmark::Counter(moving, benchmark::Counter::kAvgIterations);
}

void BM_WhackAMoleFrameSixMoving(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        // Frames until the next one starts with all six figures moving; only that one is timed.
        while (game.Count(true) < 6) game.Play();
        auto start = std::chrono::steady_clock::now();
        game.Play();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

}  // namespace

BENCHMARK(BM_WhackAMoleFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_WhackAMoleFrameSixMoving)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3)->UseManualTime()->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
