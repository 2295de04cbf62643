#include "app/Driver.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/InputCommands.h"
#include "app/MemoryCommands.h"
#include "app/ModelCommands.h"
#include "app/RenderCommands.h"
#include "app/HouseCommands.h"
#include "app/MiniGameCommands.h"
#include "app/Script.h"
#include "content/Content.h"
#include "content/scenes/InitScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/RasterCache.h"
#include "engine/frame/Graphics.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

namespace app {

Driver::Driver(Options options) : _options(std::move(options)) {}

Driver::~Driver() { Teardown(); }

bool Driver::quitRequested() const { return _quit || engine::Platform::QuitRequested(); }

int Driver::FramesFor(double seconds) const {
    return static_cast<int>(std::llround(seconds * engine::Runtime::MICROS_PER_SECOND / static_cast<double>(_runtime->fixedFrameMicros())));
}

namespace {
double NowMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

void Driver::Step(int64_t micros) {
    if (_options.window) {
        // A script in a window: game time goes by the fixed step; each frame is drawn and
        // paced to take its step in real time. A frame is counted from its start to the next
        // frame's start, as in a windowed run.
        // Frames start on a schedule of one step apart (a late frame is not made up for), so the
        // sleeps' overshoots do not add up.
        double start = NowMs();
        if (_options.frameStats && _lastFrameStartMs >= 0) _frameStats.Add(start - _lastFrameStartMs, start);
        _lastFrameStartMs = start;
        const double step = micros / 1000.0;
        _nextFrameMs = _nextFrameMs < 0 || start - _nextFrameMs > step ? start + step : _nextFrameMs + step;
        _runtime->Step(micros);
        double left = _nextFrameMs - NowMs();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
        return;
    }
    if (!_options.frameStats) {
        _runtime->Step(micros);
        return;
    }
    double start = NowMs();
    _runtime->Step(micros);
    double end = NowMs();
    _frameStats.Add(end - start, end);
}

void Driver::SyncCapture(const std::string& shot) {
    namespace fs = std::filesystem;
    const fs::path ready = shot + ".ready", captured = shot + ".captured";
    std::error_code ec;
    fs::remove(captured, ec);
    if (FILE* f = std::fopen(ready.c_str(), "w")) std::fclose(f);
    // Nothing is drawn meanwhile: the window keeps the frame while the tool reads it.
    const double until = NowMs() + CAPTURE_WAIT_MS;
    while (!fs::exists(captured, ec) && NowMs() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!fs::exists(captured, ec)) std::fprintf(stderr, "[Driver] No capture of '%s' within %.0f s\n", shot.c_str(), CAPTURE_WAIT_MS / 1000);
    fs::remove(ready, ec);
    fs::remove(captured, ec);
    // The wait is no frame of the game's: the frame schedule starts afresh.
    _lastFrameStartMs = -1;
    _nextFrameMs = -1;
}

void Driver::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested(); ++i) Step(_runtime->fixedFrameMicros());
}

int Driver::Setup() {
    bool headless = _options.headless || (!_options.script.empty() && !_options.window);
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!_options.logFile.empty() && !engine::Log::SetFile(_options.logFile)) {
        std::fprintf(stderr, "cannot open log file '%s'\n", _options.logFile.c_str());
        return 2;
    }
    if (!_options.dataDir.empty()) {
        if (!engine::Resources::HoldsData(_options.dataDir)) {
            std::fprintf(stderr, "--data-dir '%s' holds no game data (no config/ folder)\n", _options.dataDir.c_str());
            return 2;
        }
        engine::Resources::SetDataRoot(_options.dataDir);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 2;
    }
    _sdlStarted = true;
    _log = std::make_unique<engine::LogCapture>();
    if (_options.seed) {
        engine::Random::SeedShared(*_options.seed);
        // The jigsaw's cut reads the clock's second: fixed too, so a seeded run repeats itself.
        PuzzlePieceMaker::FixClockSecond(static_cast<int>(*_options.seed % 60));
    }
    engine::Platform::SetLanguageOverride(_options.lang);
    engine::Platform::Init(_options.prefsDir);
    // A headless run opens no browser: the links it would open are recorded for dump-models.
    engine::Platform::SetRecordLinks(headless);
    if (_options.logFile.empty()) KeepLogInDataFolder();
    if (!_options.dataDir.empty()) engine::Log::Info("[Driver] Data from {0} (--data-dir)", _options.dataDir);
    _runtime = std::make_unique<engine::Runtime>();
    _runtime->SetFixedFrameSeconds(_options.fixedDt);
    _runtime->SetScreenSize(_options.width, _options.height);
    _audio = std::make_unique<engine::Audio>(*_runtime);
    // Graphics draws the playing movie over everything; a finger coming down cancels it. The
    // game starts with the logo movie: its decoder's libraries load while the rest starts up.
    engine::MovieDecoder::LoadPluginInBackground();
    _movies = std::make_unique<engine::MoviePlayer>(*_runtime);
    _movies->openInBackground = !headless;
    _input = std::make_unique<engine::InputSystem>(*_runtime);
    _onQuit = _input->quitRequested.Connect([this] { RequestQuit(); });
    auto mode = headless ? engine::DisplayMode::Headless : engine::DisplayMode::Windowed;
    auto state = _options.fullscreen ? engine::WindowState::Fullscreen : engine::WindowState::Windowed;
    _display = engine::Display::Create(mode, _options.width, _options.height, state);
    if (!_display) {
        std::fprintf(stderr, "no display could be opened (%s)%s\n", SDL_GetError(), headless ? "" : "; use --headless");
        return 2;
    }
    _graphics = std::make_unique<engine::Graphics>(*_display, *_runtime);
    // Windowed runs prepare scenes from the rasters an earlier run kept; headless runs make
    // every picture when drawn, as ever.
    if (!headless) engine::RasterCache::SetFolder((std::filesystem::path(engine::Platform::DataFolder()) / RASTER_FOLDER).string());
    // A scripted windowed run's screenshots show the frames the window showed.
    _graphics->SetKeepPresented(_options.window);
    _graphics->SetExactFrames(_options.exactFrames);
    // The interface takes pointers before the world; F11 and resizes reach the display.
    _input->SetUiRaycaster(engine::UiRaycast);
    _onFullscreen = _input->fullscreenToggleRequested.Connect([this] { _display->ToggleFullscreen(); });
    _onResized = _input->windowResized.Connect([this](int, int) { _display->RefreshSize(); });
    SetInterfaceTapPointResolver([](const engine::Object& o) -> std::optional<engine::Vec2> {
        auto* rt = o.GetComponent<engine::RectTransform>();
        if (!rt || !rt->canvas()) return std::nullopt;
        return rt->ScreenCenter();
    });
    if (!_options.lang.empty()) engine::Fonts::SetCurrentLanguage(_options.lang);
    content::SetDebugControls(_options.debug);
    content::RegisterContent();
    RegisterCoreCommands();
    RegisterInputCommands();
    RegisterRenderCommands();
    RegisterModelCommands();
    RegisterMemoryCommands();
    RegisterHouseCommands();
    RegisterMiniGameCommands();
    // The first scene is there before the first frame, so that frame already shows it.
    std::string first = _options.scene.empty() ? FIRST_SCENE : _options.scene;
    if (!_runtime->scenes().LoadScene(first)) return 2;
    return 0;
}

void Driver::KeepLogInDataFolder() {
    // The log of this run goes to log.txt in the per-user folder, the one before it stays as
    // log.old.txt; never beside the program, which may be read-only.
    namespace fs = std::filesystem;
    fs::path folder(engine::Platform::DataFolder());
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::exists(folder / LOG_FILE, ec)) fs::rename(folder / LOG_FILE, folder / OLD_LOG_FILE, ec);
    if (!engine::Log::SetFile((folder / LOG_FILE).string()))
        engine::Log::Warning("[Driver] Cannot write the log to {0}", (folder / LOG_FILE).string());
}

void Driver::Teardown() {
    if (_runtime) _runtime->scenes().UnloadAll();  // components may still reach input and audio as they go
    _graphics.reset();
    engine::RasterCache::SetFolder("");
    _movies.reset();
    _audio.reset();
    _input.reset();
    _runtime.reset();
    if (_options.seed) PuzzlePieceMaker::FixClockSecond(std::nullopt);
    engine::Fonts::CloseAll();
    _display.reset();
    _log.reset();
    if (_sdlStarted) SDL_Quit();
    _sdlStarted = false;
    engine::Log::SetFile("");
}

int Driver::Run() {
    if (_options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (_options.version) {
        std::fputs(VersionText(), stdout);
        return 0;
    }
    if (int status = Setup()) return status;
    int status;
    if (!_options.script.empty()) status = RunScript();
    else if (_options.headless) status = RunHeadless();
    else status = RunWindowed();
    engine::Preferences::Shared().Save();
    if (_options.frameStats) _frameStats.LogSummary();
    Teardown();
    return status;
}

int Driver::RunScript() {
    engine::FileText file = engine::ReadFile(_options.script, Script::MAX_FILE_BYTES);
    if (file.status != engine::ReadStatus::Ok) {
        std::fprintf(stderr, "cannot read script '%s': %s\n", _options.script.c_str(), file.problem.c_str());
        return 1;
    }
    std::string error;
    auto lines = Script::Parse(file.text, _options.script, error);
    if (!lines) {
        std::fprintf(stderr, "script failed: %s\n", error.c_str());
        return 1;
    }
    for (const ScriptLine& line : *lines) {
        if (quitRequested()) break;
        std::string failure = Script::Execute(*this, line);
        if (!failure.empty()) {
            std::fprintf(stderr, "script failed: %s:%d: %s\n", _options.script.c_str(), line.number, failure.c_str());
            return 1;
        }
    }
    return 0;
}

int Driver::RunHeadless() {
    while (!quitRequested()) Step(_runtime->fixedFrameMicros());
    return 0;
}

int Driver::RunWindowed() {
    // The window is the display's; the input system pumps SDL's events at the start of each
    // frame (F11 and resizes reach the display through it) and Graphics draws and presents in
    // the render phase, keeping the runtime's screen size that of the window.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool first = true;
    while (!quitRequested()) {
        // Paced by vsync when presenting waits for it, and by the frame rate the game asks for
        // (else the fixed frame duration) on top.
        int fps = engine::Platform::TargetFrameRate();
        const auto frame = std::chrono::microseconds(fps > 0 ? engine::Runtime::MICROS_PER_SECOND / fps : _runtime->fixedFrameMicros());
        auto now = Clock::now();
        // What a player sees: the time from the start of one frame to the start of the next.
        if (_options.frameStats && !first) _frameStats.Add(std::chrono::duration<double, std::milli>(now - last).count(), NowMs());
        first = false;
        _runtime->Step(std::chrono::duration_cast<std::chrono::microseconds>(now - last).count());
        last = now;
        auto spent = Clock::now() - now;
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
    return 0;
}

}  // namespace app
