// Cold start to the home screen, as a player meets it: from the exec of a fresh process (the
// dynamic loader and every shared library included) until the scene registered as
// SceneNames::Home is active and takes input, through the real driver, with the intro's skip
// control tapped as soon as it is on screen (the logo movie's own length is left out). Headless by
// default; with --window the run plays in a window (needs a display, e.g. under
// window-run.sh), every frame drawn, presented and paced in real time, the home's pictures
// prepared before it shows. Each run is a new process: this program runs itself again as the
// measured child and reads the moments of its stages; prints the median and spread of each
// stage, the longest frame from the skip to half a second after the home is active, and the
// peak resident set size. The home counts as on screen once no movie plays over it.
//
//   build/bench/bench_coldstart [--runs N] [--window] [--size WxH] [--prefs-dir DIR]
//       (default 11 runs; each run gets a fresh preferences folder, a first run, unless given)
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
#include "engine/movie/MoviePlayer.h"
#include "game/core/SceneNames.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* HOME = SceneNames::Home;
constexpr const char* INTRO = SceneNames::VosselIntro;
constexpr const char* CHILD = "RH_COLDSTART_REPORT";  // the child's report file
constexpr int FRAME_LIMIT = 1200;
// Frames after the home is active that still count towards the skip's longest frame.
constexpr int FRAMES_AFTER_HOME = 30;
constexpr int STAGES = 7;
const char* const STAGE_NAMES[STAGES] = {"main entered (loader done)", "SDL, runtime, content", "start-up scene active, chain run",
                                         "intro on screen", "skip tapped", "home active", "home on screen (no movie over it)"};

// CLOCK_MONOTONIC in milliseconds: the same clock in the parent and in the child.
double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Steps fixed frames until `done`; false after FRAME_LIMIT frames.
template <class F> bool StepUntil(app::Driver& d, F done) {
    for (int i = 0; i < FRAME_LIMIT; ++i) {
        if (done()) return true;
        d.StepFrames(1);
    }
    return done();
}

// The moment every frame ended, from the skip's tap on.
struct FrameEnds {
    std::vector<double> ms;
    bool recording = false;
};

std::string ColdStart(app::Driver& d, double* at, double& longestAfterSkip) {
    at[1] = NowMs();
    FrameEnds ends;
    const int hook = d.runtime().AddHook(engine::Phase::FrameEnd, [&ends](float) {
        if (ends.recording) ends.ms.push_back(NowMs());
    });
    struct Unhook {
        engine::Runtime& runtime;
        int hook;
        ~Unhook() { runtime.RemoveHook(hook); }
    } unhook{d.runtime(), hook};
    engine::SceneManager& scenes = d.runtime().scenes();
    if (!engine::SceneRegistry::Has(HOME)) return std::string("no scene is registered as ") + HOME + ": nothing to measure yet";
    if (!StepUntil(d, [&] { return scenes.IsLoaded(SceneNames::Init); })) return std::string(SceneNames::Init) + " never became active";
    at[2] = NowMs();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(INTRO) && engine::Object::Find("SkipButton"); })) return "the intro's SkipButton never showed";
    at[3] = NowMs();
    ends.recording = true;
    ends.ms.push_back(at[3]);
    app::ScriptLine tap{0, "tap", {"SkipButton"}, "SkipButton"};
    if (std::string failure = app::Script::Execute(d, tap); !failure.empty()) return failure;
    at[4] = NowMs();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(HOME); })) return std::string(HOME) + " never became active";
    at[5] = NowMs();
    auto* movies = d.runtime().Service<engine::MoviePlayer>();
    if (!StepUntil(d, [&] { return !movies || !movies->IsPlaying(); })) return "the logo movie still plays over the home";
    at[6] = NowMs();
    d.StepFrames(FRAMES_AFTER_HOME);
    longestAfterSkip = 0;
    for (size_t i = 1; i < ends.ms.size(); ++i) longestAfterSkip = std::max(longestAfterSkip, ends.ms[i] - ends.ms[i - 1]);
    return {};
}

// The measured process: one cold start, its stage moments written to `report`.
int Child(const std::string& report, int argc, char** argv) {
    double at[STAGES] = {NowMs()};
    engine::Log::SetStderr(false);
    std::string error;
    auto options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return 2;
    const fs::path work = fs::path(report).parent_path();
    options->script = (work / "coldstart.txt").string();
    options->headless = !options->window;
    options->logFile.clear();
    std::string failure;
    double longest = 0;
    app::Script::RegisterCommand("coldstart", 0, 0, [&](app::Driver& d, const app::ScriptLine&) {
        failure = ColdStart(d, at, longest);
        d.RequestQuit();
        return std::string();
    });
    int status = app::Driver(*options).Run();
    FILE* out = std::fopen(report.c_str(), "w");
    if (!out) return 1;
    if (status != 0 || !failure.empty()) {
        std::fprintf(out, "failed %s\n", failure.empty() ? "the driver failed" : failure.c_str());
        std::fclose(out);
        return 1;
    }
    for (double t : at) std::fprintf(out, "%.4f\n", t);
    std::fprintf(out, "%.4f\n", longest);
    std::fclose(out);
    return 0;
}

struct Run {
    double ms[STAGES] = {};
    double longestFrameMs = 0;
    double peakMb = 0;
};

// Starts this program again as the measured child; the clock starts just before the exec.
bool Measure(const std::vector<std::string>& args, const fs::path& work, bool freshPrefs, bool window, Run& run, std::string& failure) {
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "coldstart.txt") << "coldstart\n";
    const std::string report = (work / "report.txt").string();
    std::vector<std::string> childArgs = args;
    if (freshPrefs) {
        childArgs.push_back("--prefs-dir");
        childArgs.push_back((work / "prefs").string());
    }
    if (window) {
        // The driver plays a script in a window; the child names its own script after parsing.
        for (const char* a : {"--window", "--script", "coldstart.txt"}) childArgs.push_back(a);
    }
    std::vector<char*> argv;
    static std::string self = fs::read_symlink("/proc/self/exe").string();
    argv.push_back(self.data());
    for (std::string& a : childArgs) argv.push_back(a.data());
    argv.push_back(nullptr);
    const double start = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        setenv(CHILD, report.c_str(), 1);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        failure = "cannot start the child";
        return false;
    }
    std::ifstream in(report);
    std::string first;
    if (!(in >> first)) {
        failure = "the child reported nothing";
        return false;
    }
    if (first == "failed") {
        std::getline(in, failure);
        return false;
    }
    double at = std::stod(first);
    for (int i = 0; i < STAGES; ++i) {
        if (i > 0 && !(in >> at)) {
            failure = "the child's report is short";
            return false;
        }
        run.ms[i] = at - start;
    }
    if (!(in >> run.longestFrameMs)) {
        failure = "the child's report is short";
        return false;
    }
    run.peakMb = usage.ru_maxrss / 1024.0;
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* report = std::getenv(CHILD)) return Child(report, argc, argv);
    // The parent: its own option, the rest for the child.
    int runs = 11;
    bool window = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--window") window = true;
        else args.push_back(a);
    }
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const bool freshPrefs = options->prefsDir.empty();
    const fs::path work = fs::temp_directory_path() / ("rh_coldstart_" + std::to_string(::getpid()));
    std::vector<Run> all;
    for (int r = 0; r < runs; ++r) {
        Run run;
        std::string failure;
        if (!Measure(args, work, freshPrefs, window, run, failure)) {
            fs::remove_all(work);
            std::fprintf(stderr, "cold start not measured: %s\n", failure.c_str());
            return 1;
        }
        all.push_back(run);
    }
    fs::remove_all(work);
    std::printf("exec to %s active (%s %dx%d, %s, skip tapped at once), %d runs, each a new process:\n", HOME, window ? "windowed" : "headless",
                options->width, options->height, freshPrefs ? "first run" : "given preferences", runs);
    auto print = [&](const char* name, auto field) {
        std::vector<double> v;
        for (const Run& r : all) v.push_back(field(r));
        std::printf("  %-34s median %7.1f ms  (%.1f to %.1f)  runs:", name, Median(v), *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()));
        for (double x : v) std::printf(" %.1f", x);
        std::printf("\n");
    };
    for (int i = 0; i < STAGES; ++i) print(STAGE_NAMES[i], [i](const Run& r) { return r.ms[i]; });
    print("longest frame, skip to home + 0.5 s", [](const Run& r) { return r.longestFrameMs; });
    std::vector<double> peaks;
    for (const Run& r : all) peaks.push_back(r.peakMb);
    std::printf("peak RSS: median %.1f MB (%.1f to %.1f)\n", Median(peaks), *std::min_element(peaks.begin(), peaks.end()),
                *std::max_element(peaks.begin(), peaks.end()));
    return 0;
}
