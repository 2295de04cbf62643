// Ten whole loops in one run of the game, for its memory over a long session: the game runs
// headless as a child process (from exec, through the real driver) with a generated script:
// into the house, then ten times two finds, the alarm when its timer runs out, a mission (each
// destination of tests/scripts/mission_actions.json in turn, forced with force-mission) to its
// action, a screenshot of the action and of the house, the celebration, continue, the house
// again; a memory-mark after each loop. Prints each loop's peak resident memory, the whole
// run's peak and the ratio of the tenth loop's peak to the second's (goal: within 5 %), and to
// the loop of the same destination one cycle earlier.
//
//   build/bench/bench_loops [--loops N] [--keep] [benchmark options]
//       (default 10 loops; --keep leaves the run's folder with its script, log and pictures;
//        RH_SOURCE_DIR: the repository folder)
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "MissionLoopScript.h"
#include "ScriptRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int SEED = 5;
int loops = 10;
bool keep = false;

std::string SourceDir() {
    const char* root = std::getenv("RH_SOURCE_DIR");
    return root && *root ? root : RH_SOURCE_DIR_DEFAULT;
}

std::string LoopsScript(const std::vector<tools::MissionAction>& missions) {
    std::ostringstream s;
    s << "memory-mark start\n" << tools::IntoHouseScript() << "memory-mark house\n";
    for (int loop = 1; loop <= loops; ++loop) {
        const tools::MissionAction& mission = missions[(loop - 1) % missions.size()];
        s << "find-item\nfind-item\n"
          << tools::AlarmToHouseScript(mission, tools::AlarmStart::Timer, "loop_" + std::to_string(loop) + "_action.png")
          << "screenshot loop_" << loop << "_house.png\n"
          << "memory-mark loop_" << loop << "\n";
    }
    return s.str() + "quit\n";
}

void BM_WholeLoops(benchmark::State& state) {
    std::string error;
    const std::vector<tools::MissionAction> missions = tools::LoadMissionActions(SourceDir(), error);
    if (!error.empty() || missions.empty()) {
        state.SkipWithError(error.empty() ? "no destinations to play" : error.c_str());
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("rh_bench_loops_" + std::to_string(::getpid()));
    for (auto _ : state) {
        const bench::ScriptRun run = bench::RunScript(RH_GAME_EXECUTABLE, SourceDir(), dir.string(), LoopsScript(missions), SEED);
        const std::string& output = run.output;
        const double seconds = run.seconds;
        if (!run.ok) {
            size_t at = output.find("script failed");
            std::fprintf(stderr, "%s(the run's files stay in %s)\n", at == std::string::npos ? output.c_str() : output.substr(at).c_str(),
                         dir.c_str());
            state.SkipWithError("the loops script failed");
            return;
        }
        const std::vector<bench::MemoryMark> marks = bench::MemoryMarks(output);
        if (marks.size() != static_cast<size_t>(loops) + 2) {
            state.SkipWithError("the run did not log a memory mark after each loop");
            return;
        }
        const double runPeak = bench::PrintMemoryMarks(marks);
        const double second = marks[3].peakMb, last = marks[loops + 1].peakMb;
        std::printf("run: %.1f s, %d loops, peak RSS %.1f MB; last/second loop peak %.3f\n", seconds, loops, runPeak, last / second);
        // The same destination one cycle earlier: from the second cycle on, what the first cycle
        // leaves resident (the house's sounds, decoded at their first plays) is in both.
        const int earlier = loops - static_cast<int>(missions.size());
        if (earlier >= 1) {
            const double cycle = marks[earlier + 1].peakMb;
            std::printf("last/loop %d (the same destination one cycle earlier%s) %.3f\n", earlier,
                        earlier <= static_cast<int>(missions.size()) ? ", its first visit" : "", last / cycle);
            state.counters["last_per_cycle_before"] = last / cycle;
        }
        for (int loop = 1; loop <= loops; ++loop) state.counters["loop" + std::to_string(loop) + "_MB"] = marks[loop + 1].peakMb;
        state.counters["run_peak_MB"] = runPeak;
        state.counters["last_per_second"] = last / second;
        state.SetIterationTime(seconds);
    }
    if (keep) std::printf("the run's files: %s\n", dir.c_str());
    else fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_WholeLoops)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, "--loops", loops, keep); }
