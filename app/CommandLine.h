#pragma once
// The desktop runner's command line.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    std::string script;
    std::string prefsDir;
    // The folder of the shipped data (development; else found relative to the program).
    std::string dataDir;
    std::string lang;
    std::optional<unsigned long long> seed;
    int width = 1280;
    int height = 720;
    double fixedDt = 1.0 / 60.0;
    bool fixedDtGiven = false;
    std::string logFile;
    std::string scene;
    // Development controls (the preferences reset button) on screen.
    bool debug = false;
    // Log frames per second, frames over 33 and 50 ms, the longest frame and the slowest second (development).
    bool frameStats = false;
    // Play the script in a window, every frame drawn and paced in real time (development: the
    // figures of a scripted run as a player sees it). Needs --script; not with --headless.
    bool window = false;
    // With --window: after each screenshot, write FILE.ready and wait for FILE.captured (a tool
    // capturing the window from outside the game at that frame).
    bool captureSync = false;
    // With --window: frames as in a headless run (pictures rasterised when first drawn, scenes
    // not prepared over their loading frames), so the window's frames match a headless run's.
    bool exactFrames = false;
};

// Parses argv; on a bad option returns none and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
// "rescue-hospital 0.1.0": the program and the version its package carries.
const char* VersionText();

}  // namespace app
