// The helicopter's fire fighting in "Mission_Heli_City" on the real game, headless, every frame
// drawn at 1280 x 720 by the software renderer, at the rooftop (argument 0) and at the tree in
// the park (argument 1):
//   BM_HeliFireFrameBeforeSpraying  a frame with the helicopter settled and the fires burning,
//                                   no finger (the baseline)
//   BM_HeliFireFrameSpraying        a frame with a finger held on a fire, from 1 s after it
//                                   came down: the drops in flight, the steam and the smoke at
//                                   their fullest (the fires are kept burning while measured)
// Counters: drops flying, steam and smoke particles alive.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Configuration.h"
#include "game/core/Mission.h"
#include "game/core/SceneNames.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/locations/HeliFireFightingMissionLocation.h"
#include "game/missions/MissionView.h"
#include "game/missions/firefighting/WaterController.h"
#include "mvc/Context.h"

namespace {

constexpr int FPS = 60;
constexpr int FINGER = 5;

struct Game : bench::BenchGame {
    HeliFireFightingMissionLocation* location = nullptr;

    // Flies to the rooftop (`tree` false) or the tree and waits until the spraying can start.
    explicit Game(bool tree) : BenchGame("heli_fire", bench::Drawing::On) {
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        Configuration& configuration = context->injector().Get<Configuration>();
        configuration.mission.missionTravelTimeoutMin = configuration.mission.missionTravelTimeoutMax = 2;
        context->injector().Get<Mission>().lastMissionType = tree ? MissionTypeId::HeliFireFighting : MissionTypeId::HeliFireFightingTree;
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->scenes().LoadSceneAsync(SceneNames::MISSION_HELI_CITY);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::MISSION_HELI_CITY) && !runtime->scenes().IsLoaded(SceneNames::Home); });
        location = dynamic_cast<HeliFireFightingMissionLocation*>(View()->selectedLocation());
        if (!location) return;
        for (int i = 0; i < 60 * FPS && location->stage() != HeliFireFightingMissionLocation::Stage::Spraying; ++i) runtime->StepFrames(1);
        // The fires burn on however much water lands, so the spray stays at its peak.
        for (const auto& fire : location->fires) fire->damagePerHit = 0;
    }
    MissionView* View() { return runtime->scenes().GetScene(SceneNames::MISSION_HELI_CITY)->Find("Mission")->GetComponent<MissionView>(); }
    void HoldFingerOn(const Fire& fire) {
        engine::Vec2 c = fire.GetComponent<engine::Collider2D>()->bounds().center();
        input->InjectTouchDown(FINGER, View()->mainCamera->WorldToScreenPoint({c.x, c.y, 0}));
    }
    void Count(benchmark::State& state) {
        int steam = 0, smoke = 0;
        for (const auto& fire : location->fires) {
            if (fire->steam) steam += fire->steam->particleCount();
            if (fire->smoke) smoke += fire->smoke->particleCount();
        }
        state.counters["drops"] = location->water ? location->water->liveParticles() : 0;
        state.counters["steam"] = steam;
        state.counters["smoke"] = smoke;
    }
};

void BM_HeliFireFrameBeforeSpraying(benchmark::State& state) {
    Game game(state.range(0) == 1);
    if (!game.location) {
        state.SkipWithError("the destination was not chosen");
        return;
    }
    for (auto _ : state) game.Frame();
    game.Count(state);
}

void BM_HeliFireFrameSpraying(benchmark::State& state) {
    Game game(state.range(0) == 1);
    if (!game.location || game.location->fires.empty()) {
        state.SkipWithError("the destination was not chosen");
        return;
    }
    game.HoldFingerOn(*game.location->fires[1]);
    for (int i = 0; i < FPS; ++i) game.Frame();
    for (auto _ : state) game.Frame();
    game.Count(state);
}

}  // namespace

BENCHMARK(BM_HeliFireFrameBeforeSpraying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeliFireFrameSpraying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
