#pragma once
// The desktop runner: sets up SDL, the platform services and the runtime, loads the first scene
// and runs the frame loop in a window, headless until quit, or under a script on fixed frames.

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "game/core/SceneNames.h"

namespace engine {
class Audio;
class Display;
class Graphics;
class InputSystem;
class MoviePlayer;
class Runtime;
}

namespace app {

class Driver {
public:
    // The scene a run starts in.
    static constexpr const char* FIRST_SCENE = SceneNames::Init;
    // A run without --log writes its log in the per-user folder; the previous run's stays.
    static constexpr const char* LOG_FILE = "log.txt";
    static constexpr const char* OLD_LOG_FILE = "log.old.txt";
    // Windowed runs keep pictures rasterised for scenes here, in the per-user folder.
    static constexpr const char* RASTER_FOLDER = "rasters";

    explicit Driver(Options options);
    ~Driver();

    // Runs the whole program; returns the exit status.
    int Run();

    // Runs `frames` frames of the fixed duration (script mode).
    void StepFrames(int frames);
    // Frames needed for `seconds` of fixed frames.
    int FramesFor(double seconds) const;

    engine::Runtime& runtime() { return *_runtime; }
    engine::InputSystem& input() { return *_input; }
    // The drawing service (null before Setup or when no display could be made).
    engine::Graphics* graphics() { return _graphics.get(); }
    // With --capture-sync, after the screenshot `shot`: writes `shot`.ready and waits (at most
    // CAPTURE_WAIT_MS) for `shot`.captured, so a tool captures the window at this frame.
    void SyncCapture(const std::string& shot);
    static constexpr double CAPTURE_WAIT_MS = 20000;
    const Options& options() const { return _options; }
    const engine::LogCapture& log() const { return *_log; }
    // The frame figures of --frame-stats (counted only with that option).
    FrameStats& frameStats() { return _frameStats; }
    bool frameStatsOn() const { return _options.frameStats; }
    // Set by the quit command or the platform; ends the run after the current frame.
    bool quitRequested() const;
    void RequestQuit() { _quit = true; }

private:
    int Setup();
    int RunScript();
    int RunHeadless();
    int RunWindowed();
    void Teardown();
    void KeepLogInDataFolder();
    // One frame of `micros` game time, timed for --frame-stats.
    void Step(int64_t micros);


    Options _options;
    std::unique_ptr<engine::LogCapture> _log;
    std::unique_ptr<engine::Runtime> _runtime;
    std::unique_ptr<engine::Audio> _audio;
    std::unique_ptr<engine::MoviePlayer> _movies;
    std::unique_ptr<engine::InputSystem> _input;
    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<engine::Graphics> _graphics;
    FrameStats _frameStats;
    engine::Connection _onQuit, _onFullscreen, _onResized;
    bool _quit = false;
    // A script played in a window: the start of its last frame and when the next one is due (ms
    // on the steady clock), or -1.
    double _lastFrameStartMs = -1;
    double _nextFrameMs = -1;
    bool _sdlStarted = false;
};

}  // namespace app
