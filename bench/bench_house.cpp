// The house "05_House" on the real game, headless: the start-up chain, the home screen, then
// the house as the play button's continue action brings it, for a player past the tutorial.
//   BM_HouseFrameWithoutDrawing  one fixed frame of the zoomed-out house, nothing drawn
//   BM_HouseFrameDrawn           one fixed frame drawn at 1280 x 720 by the software renderer
//   BM_HouseFrameWithoutAmbient  the first without the ambient things and background sounds
//                                (destroyed once the house runs): what they cost
//   BM_HouseFrameDrawnWithoutAmbient  the second without them
//   BM_HouseLoad                 the continue action (load the house, unload home) until the
//                                house's first interactive frame (its camera placed) is drawn,
//                                every frame drawn on the way, the pictures loaded afresh
// Prints the peak resident set size at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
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
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"
#include "game/core/UserState.h"
#include "game/frontend/HomeView.h"
#include "game/house/ambient/BackgroundAudio.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "mvc/Context.h"

namespace {

using bench::Drawing;

// The game booted headless to the home screen, for a player who has finished the house tutorial.
struct Game : bench::BenchGame {
    explicit Game(bench::Drawing drawing) : BenchGame("house", drawing) {
        engine::Runtime::CurrentService<mvc::Context>()->injector().Get<UserState>().AddProgressMarker("tuth0f");
    }
    CameraControllerHouseView* Controller() {
        engine::Scene* house = runtime->scenes().GetScene(SceneNames::HOUSE);
        engine::Object* camera = house ? house->Find("House/Main Camera") : nullptr;
        return camera ? camera->GetComponent<CameraControllerHouseView>() : nullptr;
    }
    bool HouseInteractive() {
        CameraControllerHouseView* c = Controller();
        return c && c->state() != CameraControllerHouseView::State::None && !runtime->scenes().IsLoaded(SceneNames::Home);
    }
    // What the curtain runs after the play button: the home view switches to the house.
    void EnterHouse() {
        engine::Object* home = engine::Object::Find("Home");
        home->GetComponent<HomeView>()->SwitchToScene(SceneNames::HOUSE);
        StepUntil([this] { return HouseInteractive(); });
        if (graphics) graphics->RenderFrame();  // the first interactive frame on screen
    }
    // Home again, with the house's pictures released, so that every entry is a first one.
    void BackHome() {
        runtime->scenes().UnloadSceneAsync(SceneNames::HOUSE);
        runtime->scenes().UnloadUnusedAssets();
        runtime->scenes().LoadSceneAsync(SceneNames::Home);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::Home) && !runtime->scenes().IsLoaded(SceneNames::HOUSE); });
    }
};

// Destroys the ambient things of the rooms ("Ambient_<room>_<n>") and every background sound.
int RemoveAmbient(engine::Object& o) {
    int removed = 0;
    for (engine::Object* child : o.Children()) {
        if (child->name.rfind("Ambient_", 0) == 0 || child->GetComponent<BackgroundAudio>()) {
            engine::Destroy(child);
            ++removed;
        } else {
            removed += RemoveAmbient(*child);
        }
    }
    return removed;
}

void HouseFrame(benchmark::State& state, Drawing drawing, bool ambient = true) {
    Game game(drawing);
    game.EnterHouse();
    for (int i = 0; i < 120; ++i) game.Frame();  // the curtain has opened, everything runs
    if (!ambient) {
        engine::Object* house = engine::Object::Find("House");
        state.counters["removed"] = house ? RemoveAmbient(*house) : 0;
        game.Frame();
    }
    for (auto _ : state) game.Frame();
    CameraControllerHouseView* c = game.Controller();
    state.counters["zoomedOut"] = c && c->state() == CameraControllerHouseView::State::ZoomedOut;
}

void BM_HouseFrameWithoutDrawing(benchmark::State& state) { HouseFrame(state, Drawing::Off); }
void BM_HouseFrameDrawn(benchmark::State& state) { HouseFrame(state, Drawing::On); }
void BM_HouseFrameWithoutAmbient(benchmark::State& state) { HouseFrame(state, Drawing::Off, false); }
void BM_HouseFrameDrawnWithoutAmbient(benchmark::State& state) { HouseFrame(state, Drawing::On, false); }

void BM_HouseLoad(benchmark::State& state) {
    Game game(Drawing::On);
    for (auto _ : state) {
        game.EnterHouse();
        state.PauseTiming();
        game.BackHome();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_HouseFrameWithoutDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HouseFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HouseFrameWithoutAmbient)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HouseFrameDrawnWithoutAmbient)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HouseLoad)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS with the house loaded (drawn at %dx%d): %.1f MB\n", bench::BenchGame::WIDTH, bench::BenchGame::HEIGHT, usage.ru_maxrss / 1024.0);
    return 0;
}
