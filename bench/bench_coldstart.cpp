// Cold start to the home screen, headless, through the real driver: from the start of the process
// (SDL, runtime, content, SceneNames::Init and the start-up chain of a first run) until the scene
// registered as SceneNames::Home is active, with the intro's skip control tapped as soon as it is
// on screen (the logo movie's own length is left out). Prints the milliseconds of each stage and
// the peak resident set size. A cold start happens once per process, so this is a plain program,
// not a Google Benchmark; run it a few times and read the spread.
//
//   build/bench/bench_coldstart [--size WxH] [--prefs-dir DIR]    (default: a fresh folder, a first run)
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();  // before main: static initialisation

double MillisSinceStart() { return std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count(); }

constexpr const char* HOME = SceneNames::Home;
constexpr const char* INTRO = SceneNames::VosselIntro;
constexpr int FRAME_LIMIT = 1200;

struct Stages {
    double setup = 0, init = 0, intro = 0, tapped = 0, home = 0;
    int64_t frames = 0;
};

// Steps fixed frames until `done`; false after FRAME_LIMIT frames.
template <class F> bool StepUntil(app::Driver& d, F done) {
    for (int i = 0; i < FRAME_LIMIT; ++i) {
        if (done()) return true;
        d.StepFrames(1);
    }
    return done();
}

std::string ColdStart(app::Driver& d, Stages& s) {
    s.setup = MillisSinceStart();
    engine::SceneManager& scenes = d.runtime().scenes();
    if (!engine::SceneRegistry::Has(HOME)) return std::string("no scene is registered as ") + HOME + ": nothing to measure yet";
    if (!StepUntil(d, [&] { return scenes.IsLoaded(SceneNames::Init); })) return std::string(SceneNames::Init) + " never became active";
    s.init = MillisSinceStart();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(INTRO) && engine::Object::Find("SkipButton"); })) return "the intro's SkipButton never showed";
    s.intro = MillisSinceStart();
    app::ScriptLine tap{0, "tap", {"SkipButton"}, "SkipButton"};
    if (std::string failure = app::Script::Execute(d, tap); !failure.empty()) return failure;
    s.tapped = MillisSinceStart();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(HOME); })) return std::string(HOME) + " never became active";
    s.home = MillisSinceStart();
    s.frames = d.runtime().frameCount();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderr(false);  // only the figures on the terminal
    std::string error;
    auto options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("rh_coldstart_" + std::to_string(::getpid()));
    fs::create_directories(work);
    const bool freshPrefs = options->prefsDir.empty();
    if (freshPrefs) options->prefsDir = (work / "prefs").string();
    options->script = (work / "coldstart.txt").string();
    options->headless = true;
    options->logFile.clear();
    std::ofstream(options->script) << "coldstart\n";

    Stages stages;
    std::string failure;
    app::Script::RegisterCommand("coldstart", 0, 0, [&](app::Driver& d, const app::ScriptLine&) {
        failure = ColdStart(d, stages);
        d.RequestQuit();
        return std::string();
    });
    int status = app::Driver(*options).Run();
    fs::remove_all(work);
    if (status != 0 || !failure.empty()) {
        std::fprintf(stderr, "cold start not measured: %s\n", failure.empty() ? "the driver failed" : failure.c_str());
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("cold start to %s active (headless %dx%d, %s, skip tapped at once): %.1f ms in %lld frames\n", HOME, options->width,
                options->height, freshPrefs ? "first run" : "given preferences", stages.home, static_cast<long long>(stages.frames));
    std::printf("  SDL, runtime, content:        %7.1f ms\n", stages.setup);
    std::printf("  %s active, chain run:    %7.1f ms\n", SceneNames::Init, stages.init);
    std::printf("  intro on screen:              %7.1f ms\n", stages.intro);
    std::printf("  skip tapped:                  %7.1f ms\n", stages.tapped);
    std::printf("  %s active:                %7.1f ms\n", HOME, stages.home);
    std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
