// A child let loose on the front screens: each run starts the real game headless (no drawing)
// over a player with progress, then taps for a while of game time at random places and on
// random buttons, with now and then a long press or the back key, and checks afterwards that the
// stored progress is all still there. Prints one line of figures; exits 1 when any run lost
// progress.
//
//   monkey_front [--runs N] [--seconds S] [--first-seed K]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/SceneNames.h"
#include "game/core/UserState.h"

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 1280, HEIGHT = 720;
const char* KEY = "BRX_user_state";

// The player every run starts from: past the first visit and the tutorials, with two badges.
UserState Player() {
    UserState user;
    user.language = "en";
    for (const char* marker : {ProgressMarkerId::HOME_SCREEN_VISITED, "tuth0f", "dmp01"}) user.AddProgressMarker(marker);
    user.collections = {{"reception", 2, {"bell"}}, {"op", 1, {}}};
    return user;
}

// Whether `after` still holds every collection (at its level or above) and marker of `before`.
bool KeepsProgress(const UserState& before, const UserState& after) {
    for (const UserState::Collection& c : before.collections)
        if (after.GetCollectionUpgradeLevel(c.id) < c.upgradeLevel) return false;
    for (const std::string& marker : before.progressMarker)
        if (!after.HasProgressMarker(marker)) return false;
    return true;
}

struct Figures {
    int runs = 0, lost = 0, resets = 0, settingsShown = 0, quits = 0;
    long long taps = 0;
};

// The interactable controls on screen, so that about half the taps land on something.
std::vector<engine::Vec2> Controls(engine::Runtime& runtime) {
    std::vector<engine::Vec2> out;
    for (engine::Scene* scene : runtime.scenes().LoadedScenes())
        for (engine::Object* root : scene->Roots())
            for (engine::Selectable* s : root->GetComponentsInChildren<engine::Selectable>())
                if (s->IsInteractable())
                    if (auto* rt = s->GetComponent<engine::RectTransform>()) out.push_back(rt->ScreenCenter());
    return out;
}

void Run(unsigned seed, double seconds, const fs::path& folder, Figures& figures) {
    engine::Platform::ResetQuit();
    engine::Random::SeedShared(seed);
    engine::Preferences& prefs = engine::Preferences::Shared();
    fs::remove_all(folder);
    fs::create_directories(folder);
    prefs.Open(folder.string());
    const UserState before = Player();
    prefs.SetString(KEY, before.ToJson());
    prefs.Save();

    engine::LogCapture log;
    auto runtime = std::make_unique<engine::Runtime>();
    runtime->SetScreenSize(WIDTH, HEIGHT);
    auto input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
    input->SetUiRaycaster(engine::UiRaycast);
    runtime->scenes().LoadSceneAsync(SceneNames::Init);

    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, WIDTH), y(0, HEIGHT), unit(0, 1);
    std::uniform_int_distribution<int> tapFrames(1, 12), pauseFrames(0, 45), longFrames(30, 150);
    const int64_t end = static_cast<int64_t>(seconds * engine::Runtime::MICROS_PER_SECOND);
    while (runtime->timeMicros() < end) {
        // The back key on the home screen asks to quit; the child plays on.
        if (engine::Platform::QuitRequested()) {
            ++figures.quits;
            engine::Platform::ResetQuit();
        }
        float pick = unit(random);
        if (pick < 0.04f) {
            input->InjectBackKey();
            runtime->StepFrames(1 + pauseFrames(random));
            continue;
        }
        engine::Vec2 p{x(random), y(random)};
        if (pick < 0.55f) {
            std::vector<engine::Vec2> controls = Controls(*runtime);
            if (!controls.empty()) p = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
        }
        input->InjectTouchDown(1, p);
        runtime->StepFrames(unit(random) < 0.1f ? longFrames(random) : tapFrames(random));
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1 + pauseFrames(random));
        ++figures.taps;
    }
    if (std::getenv("MONKEY_VERBOSE")) {
        for (engine::Scene* scene : runtime->scenes().LoadedScenes()) std::fprintf(stderr, "%s ", scene->name().c_str());
        std::fprintf(stderr, "at %.1f s\n", runtime->time());
    }
    figures.resets += log.Count("[ResetUserCommand] Resetting");
    figures.settingsShown += log.Count("Showing screen with id=Settings");
    runtime->scenes().UnloadAll();
    input.reset();
    runtime.reset();

    prefs.Open(folder.string());  // what a next start would read
    bool kept = false;
    try {
        kept = KeepsProgress(before, UserState::FromJson(prefs.GetString(KEY, "")));
    } catch (const std::exception&) {
    }
    ++figures.runs;
    if (!kept) {
        ++figures.lost;
        std::fprintf(stderr, "run with seed %u lost progress: %s\n", seed, prefs.GetString(KEY, "").c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 100;
    double seconds = 60;
    unsigned firstSeed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--runs") runs = std::atoi(argv[i + 1]);
        else if (option == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (option == "--first-seed") firstSeed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Log::SetStderr(false);
    engine::Platform::SetLanguageOverride("en");
    content::RegisterContent();
    const fs::path folder = fs::temp_directory_path() / ("rh_monkey_front_" + std::to_string(::getpid()));
    Figures f;
    for (int i = 0; i < runs; ++i) Run(firstSeed + static_cast<unsigned>(i), seconds, folder, f);
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("monkey_front: %d runs of %.0f s game time from seed %u: %lld taps, settings reached %d times, %d resets, %d quit requests by the back key, %d runs lost progress\n",
                f.runs, seconds, firstSeed, f.taps, f.settingsShown, f.resets, f.quits, f.lost);
    return f.lost == 0 ? 0 : 1;
}
