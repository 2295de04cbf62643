// Cold start to the home screen, as a player meets it: from the exec of a fresh process (the
// dynamic loader and every shared library included) until the scene registered as
// SceneNames::Home is active and takes input, headless through the real driver, with the intro's skip control tapped
// as soon as it is on screen (the logo movie's own length is left out). Each run is a new
// process: this program runs itself again as the measured child and reads the moments of its
// stages; prints every run, the median and spread, and the peak resident set size.
//
//   build/bench/bench_coldstart [--runs N] [--size WxH] [--prefs-dir DIR]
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
#include "game/core/SceneNames.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* HOME = SceneNames::Home;
constexpr const char* INTRO = SceneNames::VosselIntro;
constexpr const char* CHILD = "RH_COLDSTART_REPORT";  // the child's report file
constexpr int FRAME_LIMIT = 1200;
constexpr int STAGES = 6;
const char* const STAGE_NAMES[STAGES] = {"main entered (loader done)", "SDL, runtime, content", "start-up scene active, chain run",
                                         "intro on screen", "skip tapped", "home active"};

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

std::string ColdStart(app::Driver& d, double* at) {
    at[1] = NowMs();
    engine::SceneManager& scenes = d.runtime().scenes();
    if (!engine::SceneRegistry::Has(HOME)) return std::string("no scene is registered as ") + HOME + ": nothing to measure yet";
    if (!StepUntil(d, [&] { return scenes.IsLoaded(SceneNames::Init); })) return std::string(SceneNames::Init) + " never became active";
    at[2] = NowMs();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(INTRO) && engine::Object::Find("SkipButton"); })) return "the intro's SkipButton never showed";
    at[3] = NowMs();
    app::ScriptLine tap{0, "tap", {"SkipButton"}, "SkipButton"};
    if (std::string failure = app::Script::Execute(d, tap); !failure.empty()) return failure;
    at[4] = NowMs();
    if (!StepUntil(d, [&] { return scenes.IsLoaded(HOME); })) return std::string(HOME) + " never became active";
    at[5] = NowMs();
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
    options->headless = true;
    options->logFile.clear();
    std::string failure;
    app::Script::RegisterCommand("coldstart", 0, 0, [&](app::Driver& d, const app::ScriptLine&) {
        failure = ColdStart(d, at);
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
    std::fclose(out);
    return 0;
}

struct Run {
    double ms[STAGES] = {};
    double peakMb = 0;
};

// Starts this program again as the measured child; the clock starts just before the exec.
bool Measure(const std::vector<std::string>& args, const fs::path& work, bool freshPrefs, Run& run, std::string& failure) {
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "coldstart.txt") << "coldstart\n";
    const std::string report = (work / "report.txt").string();
    std::vector<std::string> childArgs = args;
    if (freshPrefs) {
        childArgs.push_back("--prefs-dir");
        childArgs.push_back((work / "prefs").string());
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
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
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
        if (!Measure(args, work, freshPrefs, run, failure)) {
            fs::remove_all(work);
            std::fprintf(stderr, "cold start not measured: %s\n", failure.c_str());
            return 1;
        }
        all.push_back(run);
    }
    fs::remove_all(work);
    std::printf("exec to %s active (headless %dx%d, %s, skip tapped at once), %d runs, each a new process:\n", HOME, options->width,
                options->height, freshPrefs ? "first run" : "given preferences", runs);
    for (int i = 0; i < STAGES; ++i) {
        std::vector<double> v;
        for (const Run& r : all) v.push_back(r.ms[i]);
        std::printf("  %-34s median %7.1f ms  (%.1f to %.1f)\n", STAGE_NAMES[i], Median(v), *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()));
    }
    std::vector<double> peaks;
    for (const Run& r : all) peaks.push_back(r.peakMb);
    std::printf("peak RSS: median %.1f MB (%.1f to %.1f)\n", Median(peaks), *std::min_element(peaks.begin(), peaks.end()),
                *std::max_element(peaks.begin(), peaks.end()));
    return 0;
}
