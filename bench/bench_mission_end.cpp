// The end screen of a mission on the real game, headless, over the "MissionEnd" stage (which
// finishes its mission 1.5 s after it starts), every frame drawn at 1280 x 720 by the software
// renderer:
//   BM_StageFrameBeforeTheEnd   a frame of the stage before MISSION_FINISHED (the baseline)
//   BM_EndScreenFrame           a frame of the celebration from 2 s to 7 s after MISSION_FINISHED,
//                               the confetti cannons and rain at their fullest; counter: pieces
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"

namespace {

constexpr int FPS = 60;

struct Game : bench::BenchGame {
    Game() : BenchGame("mission_end", bench::Drawing::On) {
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->scenes().LoadSceneAsync(SceneNames::MISSION_END);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::MISSION_END) && !runtime->scenes().IsLoaded(SceneNames::Home); });
    }
    int ConfettiPieces() {
        engine::Object* confetti = runtime->scenes().GetScene(SceneNames::MISSION_END)->Find("MissionCanvas/FinishedMission/Confetti");
        int pieces = 0;
        for (engine::Object* emitter : confetti->Children())
            if (auto* ps = emitter->GetComponent<engine::ParticleSystem>()) pieces += ps->particleCount();
        return pieces;
    }
};

void BM_StageFrameBeforeTheEnd(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.Frame();
}

void BM_EndScreenFrame(benchmark::State& state) {
    Game game;
    for (int i = 0; i < (1.5 + 2) * FPS; ++i) game.Frame();
    int pieces = 0;
    for (auto _ : state) {
        game.Frame();
        pieces = std::max(pieces, game.ConfettiPieces());
    }
    state.counters["pieces"] = pieces;
}

}  // namespace

BENCHMARK(BM_StageFrameBeforeTheEnd)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EndScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
