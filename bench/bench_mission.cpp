// A frame of "Mission_Ambulance_Countryside" headless (physics of the truck on its wheels, the
// scenery bands, the parallax planes, the tweens of the truck's animation and camera), without
// drawing; a frame drawn at 1280 x 720 while the bike accident's action cloud covers the scene
// with its dust and stars (counter: particles alive); and the build and activation of that
// scene as it happens behind the curtain; and a drawn frame of the city drive, where the
// wheels splash through the puddles (counters: splashes showing, splashes made during the drive). Goals:
// a frame at most 0.3 ms (median), the load at most 300 ms. The counters say how many pieces
// of scenery were made during the drive after the first pass (goal: none, they are recycled).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchGame.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Configuration.h"
#include "game/core/Mission.h"
#include "game/core/SceneNames.h"
#include "game/missions/locations/AccidentMissionLocation.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/scenery/MissionPuddleController.h"
#include "game/missions/MissionView.h"
#include "game/missions/scenery/PuddleSplashAnimation.h"
#include "game/missions/scenery/SceneryElementSpawner.h"
#include "game/missions/vehicles/TruckController.h"
#include "mvc/Context.h"

namespace {

namespace fs = std::filesystem;

// The game started up headless, with the start-up scenes loaded and the home screen gone.
struct Game {
    fs::path prefs = fs::temp_directory_path() / ("rh_bench_mission_" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;

    explicit Game(bool withDisplay) {
        engine::Log::SetStderr(false);
        engine::Platform::SetLanguageOverride("en");
        engine::Random::SeedShared(3);
        fs::remove_all(prefs);
        engine::Preferences::Shared().Open(prefs.string());
        runtime = std::make_unique<engine::Runtime>();
        if (withDisplay) {
            display = engine::Display::Create(engine::DisplayMode::Headless, 1280, 720);
            graphics = std::make_unique<engine::Graphics>(*display, *runtime);
        }
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync(SceneNames::Init);
        for (int i = 0; i < 120 && !runtime->scenes().IsLoaded(SceneNames::Home); ++i) runtime->StepFrames(1);
        if (runtime->scenes().IsLoaded(SceneNames::Home)) runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    ~Game() {
        runtime->scenes().UnloadAll();
        graphics.reset();
        display.reset();
        runtime.reset();
        std::error_code ec;
        fs::remove_all(prefs, ec);
    }
    // Loads the mission scene and waits until it is active and drawn once (its pictures
    // rasterised when a display is attached); the wall time in milliseconds.
    double LoadMission() {
        auto start = std::chrono::steady_clock::now();
        runtime->scenes().LoadSceneAsync(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
        while (!runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE)) runtime->StepFrames(1);
        runtime->StepFrames(1);
        // Headless frames draw on demand: the first drawn frame rasterises the pictures.
        if (graphics) graphics->RenderFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void UnloadMission() {
        runtime->scenes().UnloadSceneAsync(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    engine::Object* Find(const char* path) { return runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE)->Find(path); }
};

void BM_MissionFrame(benchmark::State& state) {
    Game game(false);
    // A drive that does not end while it is measured.
    Configuration& configuration = engine::Runtime::CurrentService<mvc::Context>()->injector().Get<Configuration>();
    configuration.mission.missionTravelTimeoutMin = configuration.mission.missionTravelTimeoutMax = 1e6f;
    game.LoadMission();
    auto* view = game.Find("Mission")->GetComponent<MissionView>();
    auto* truck = game.Find("Mission/Truck")->GetComponent<TruckController>();
    truck->SetSpeed(MissionVehicleController::Speed::Fast);
    // The first pass: the band is laid when the scene starts.
    game.runtime->StepFrames(60);
    SceneryElementSpawner* band = view->mainSpawner.Get();
    int created = band->createdCount();
    int recycled = band->recycledCount();
    float startX = truck->transform().position().x;
    for (auto _ : state) game.runtime->StepFrames(1);
    state.counters["distance_driven"] = startX - truck->transform().position().x;
    state.counters["pieces_made_during_drive"] = band->createdCount() - created;
    state.counters["pieces_recycled"] = band->recycledCount() - recycled;
    state.counters["children_of_band"] = static_cast<double>(band->object()->ChildCount());
}

// The accident waiting for its tap (argument 0, the baseline), and from its tap (argument 1):
// the frames of the second to the fourth second, the cloud up and its particles at their
// fullest; each frame drawn.
void BM_AccidentCloudFrame(benchmark::State& state) {
    Game game(true);
    mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
    Configuration& configuration = context->injector().Get<Configuration>();
    configuration.mission.missionTravelTimeoutMin = configuration.mission.missionTravelTimeoutMax = 2;
    // The accident: the cat was played last.
    context->injector().Get<Mission>().lastMissionType = MissionTypeId::RescueCat;
    game.LoadMission();
    auto* accident = dynamic_cast<AccidentMissionLocation*>(game.Find("Mission")->GetComponent<MissionView>()->selectedLocation());
    if (!accident) {
        state.SkipWithError("the accident was not chosen");
        return;
    }
    for (int i = 0; i < 60 * 60 && !accident->touchTrigger->activeInHierarchy(); ++i) game.runtime->StepFrames(1);
    if (state.range(0) == 1) accident->OnTouch();
    game.runtime->StepFrames(60);
    engine::Object* cloud = accident->actionCloud->container.Get();
    int particles = 0;
    for (auto _ : state) {
        game.runtime->StepFrames(1);
        game.graphics->RenderFrame();
        state.PauseTiming();
        particles = 0;
        for (const char* name : {"Dust", "Stars"}) particles += cloud->FindChild(name)->GetComponent<engine::ParticleSystem>()->particleCount();
        state.ResumeTiming();
    }
    state.counters["particles"] = particles;
    state.counters["cloud_shown"] = cloud->activeSelf() ? 1 : 0;
}

// Set in the environment of the child process that measures a cold load.
constexpr const char* COLD_CHILD = "RH_BENCH_MISSION_COLD_CHILD";

// The child: starts the game, loads the mission once and prints the load's milliseconds.
int ColdLoadChild() {
    double ms;
    {
        Game game(true);
        ms = game.LoadMission();
    }
    std::printf("%.3f\n", ms);
    return 0;
}

// The first load of a process: every picture of the scene is read and rasterised. Each
// iteration is a new process, so nothing this program did before is cached.
void BM_MissionSceneLoadCold(benchmark::State& state) {
    for (auto _ : state) {
        setenv(COLD_CHILD, "1", 1);
        std::error_code ec;
        const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
        FILE* child = ec ? nullptr : popen(("exec '" + self + "'").c_str(), "r");
        unsetenv(COLD_CHILD);
        double ms = -1;
        if (child) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, child)) ms = std::atof(line);
            if (pclose(child) != 0) ms = -1;
        }
        if (ms < 0) {
            state.SkipWithError("the child process did not measure a load");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

// Later loads: the pictures are in the cache.
void BM_MissionSceneLoad(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) {
        double ms = game.LoadMission();
        state.SetIterationTime(ms / 1000);
        state.PauseTiming();
        game.UnloadMission();
        // Pictures no longer used are released, as the house does after a mission.
        game.runtime->scenes().UnloadUnusedAssets();
        game.runtime->StepFrames(2);
        state.ResumeTiming();
    }
}

// The puddles' controllers and the splashes made so far, under `object`.
void CountPuddles(engine::Object* object, int& showing, int& splashes) {
    if (auto* puddle = object->GetComponent<MissionPuddleController>()) showing += puddle->runningSplashes();
    if (object->GetComponent<PuddleSplashAnimation>()) ++splashes;
    for (engine::Object* child : object->Children()) CountPuddles(child, showing, splashes);
}

// The city drive at its slow speed, each frame stepped and drawn at 1280 x 720: town houses,
// skyline and clouds, the foreground, and the splashes of the puddles under the wheels.
void BM_CityDriveFrame(benchmark::State& state) {
    bench::BenchGame game("city_drive", bench::Drawing::On);
    Configuration& configuration = engine::Runtime::CurrentService<mvc::Context>()->injector().Get<Configuration>();
    configuration.mission.missionTravelTimeoutMin = configuration.mission.missionTravelTimeoutMax = 1e6f;
    game.runtime->scenes().UnloadSceneAsync(SceneNames::Home);
    game.runtime->scenes().LoadSceneAsync(SceneNames::MISSION_AMBULANCE_CITY);
    game.StepUntil([&game] { return game.runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_CITY); });
    engine::Scene* scene = game.runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_CITY);
    if (!scene) {
        state.SkipWithError("the city mission did not load");
        return;
    }
    int showing = 0, made = 0;
    for (engine::Object* root : scene->Roots()) CountPuddles(root, showing, made);
    int framesWithSplash = 0, frames = 0;
    for (auto _ : state) {
        game.Frame();
        state.PauseTiming();
        int now = 0, ignored = 0;
        for (engine::Object* root : scene->Roots()) CountPuddles(root, now, ignored);
        framesWithSplash += now > 0;
        ++frames;
        state.ResumeTiming();
    }
    int after = 0;
    showing = 0;
    for (engine::Object* root : scene->Roots()) CountPuddles(root, showing, after);
    state.counters["share_of_frames_splashing"] = frames ? static_cast<double>(framesWithSplash) / frames : 0;
    state.counters["splashes_made_during_drive"] = after - made;
}

}  // namespace

BENCHMARK(BM_MissionSceneLoadCold)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
// 60 s of driving fast per run, so the band is recycled many times.
BENCHMARK(BM_MissionFrame)->Iterations(3600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccidentCloudFrame)->Arg(0)->Arg(1)->Iterations(180)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
// 10 s of the city drive per run.
BENCHMARK(BM_CityDriveFrame)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MissionSceneLoad)->Iterations(10)->UseManualTime()->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    if (std::getenv(COLD_CHILD)) return ColdLoadChild();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
