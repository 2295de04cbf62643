/*
 * Boots the game once per benchmark and steps it frame by frame: construction sets up process-wide
 * state, then the runtime and what hangs on it, and each later wait runs through the same frame
 * step.
 */
#include "BenchGame.h"

#include <unistd.h>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"

namespace bench {

namespace fs = std::filesystem;

// The process id in the folder name keeps benchmarks running at the same time from sharing
// preferences.
BenchGame::BenchGame(const std::string& name, Drawing drawing)
    : folder(fs::temp_directory_path() / ("rh_bench_" + name + "_" + std::to_string(::getpid()))) {
    engine::Log::SetStderr(false);
    engine::Platform::SetLanguageOverride("en");
    engine::Random::SeedShared(3);
    fs::create_directories(folder);
    engine::Preferences::Shared().Open(folder.string());
    runtime = std::make_unique<engine::Runtime>();
    runtime->SetScreenSize(WIDTH, HEIGHT);
    input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
    input->SetUiRaycaster(engine::UiRaycast);
    if (drawing == Drawing::On) {
        display = engine::Display::Create(engine::DisplayMode::Headless, WIDTH, HEIGHT);
        graphics = std::make_unique<engine::Graphics>(*display, *runtime);
    }
    content::RegisterContent();
    runtime->scenes().LoadSceneAsync(SceneNames::Init);
    StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::Home) && !runtime->scenes().IsLoaded(SceneNames::VosselIntro); });
}

// Scenes unload while the runtime still exists; graphics goes before the display and runtime it
// was built on.
BenchGame::~BenchGame() {
    runtime->scenes().UnloadAll();
    graphics.reset();
    display.reset();
    input.reset();
    runtime.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void BenchGame::Frame() {
    runtime->StepFrames(1);
    if (graphics) graphics->RenderFrame();
}

// Tests `done` before each frame, so a condition already true costs none; reaching the limit
// returns silently.
void BenchGame::StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) Frame();
}

}  // namespace bench
