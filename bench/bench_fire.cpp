// A drawn frame (software renderer, 1280 x 720) of the desert's campfire while the child holds a
// finger on the big fire: the drops of the hose's jet in flight, the steam where they hit, the
// splashes, the flames' flicker, smoke and embers of three fires, the paramedic's rig. Argument
// 0 is the same view with the hose ready and no finger (the baseline). The counters say how
// many drops fly and how many particles live in the last frame measured, and how many drops
// were made while spraying (goal: none, they come from the pool). Goal: a frame at most 16 ms
// (median).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Configuration.h"
#include "game/core/Mission.h"
#include "game/core/PrefabInstancePool.h"
#include "game/core/SceneNames.h"
#include "game/missions/locations/ExtinguishFireMissionLocation.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/MissionView.h"
#include "game/missions/firefighting/WaterController.h"
#include "mvc/Context.h"

namespace {

void BM_FireFightingFrame(benchmark::State& state) {
    bench::BenchGame game("fire", bench::Drawing::On);
    mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
    Configuration& configuration = context->injector().Get<Configuration>();
    configuration.mission.missionTravelTimeoutMin = configuration.mission.missionTravelTimeoutMax = 2;
    // The campfire: the hiker was played last.
    context->injector().Get<Mission>().lastMissionType = MissionTypeId::Accident;
    // The mission in place of the home screen, as the curtain leaves it.
    game.runtime->scenes().UnloadSceneAsync(SceneNames::Home);
    game.StepUntil([&] { return !game.runtime->scenes().IsLoaded(SceneNames::Home); });
    game.runtime->scenes().LoadSceneAsync(SceneNames::MISSION_AMBULANCE_DESERT);
    game.StepUntil([&] { return game.runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_DESERT); });
    engine::Scene* scene = game.runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_DESERT);
    auto* view = scene->Find("Mission")->GetComponent<MissionView>();
    auto* campfire = dynamic_cast<ExtinguishFireMissionLocation*>(view->selectedLocation());
    if (!campfire) {
        state.SkipWithError("the campfire was not chosen");
        return;
    }
    game.StepUntil([&] { return campfire->phase() == ExtinguishFireMissionLocation::Phase::Spraying; });
    // The camera settles on the camp; the fires burn on however long the water falls.
    for (int i = 0; i < 60; ++i) game.Frame();
    for (const engine::Ref<Fire>& fire : campfire->fires) fire->damagePerHit = 0;
    Fire& big = *campfire->fires[1];
    auto* pool = campfire->water->pool.Get();
    int made = 0;
    engine::Connection onMade = pool->onInstantiate.Connect([&made](engine::Object*) { ++made; });
    if (state.range(0) == 1) {
        engine::Vec3 at = big.transform().position();
        game.input->InjectTouchDown(1, view->mainCamera->WorldToScreenPoint({at.x, at.y + 0.9f, 0}));
    }
    // A second of spraying: the jet is full and the steam has risen.
    for (int i = 0; i < 60; ++i) game.Frame();
    for (auto _ : state) game.Frame();
    int particles = 0;
    for (auto* ps : campfire->object()->GetComponentsInChildren<engine::ParticleSystem>()) particles += ps->particleCount();
    state.counters["drops_flying"] = campfire->water->liveParticles();
    state.counters["particles"] = particles;
    state.counters["drops_made_while_spraying"] = made;
    if (state.range(0) == 1) game.input->InjectTouchUp(1, {0, 0});
}

}  // namespace

BENCHMARK(BM_FireFightingFrame)->Arg(0)->Arg(1)->Iterations(180)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
