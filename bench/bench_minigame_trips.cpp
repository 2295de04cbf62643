// Ten round trips house -> whack-a-mole -> house in one run of the game, for the memory of a long
// session: the game runs headless as a child process (from exec, through the real driver) with a
// generated script: into the house, then ten times into the dentist's room, a tap on the chair,
// a game with a few germs hit and a screenshot of it, the back control and the house again with
// a screenshot (a headless run draws only for screenshots: they make the pictures); a
// memory-mark after each trip. Prints each trip's peak resident memory, the whole run's peak and the ratio of the tenth
// trip's peak to the second's (goal: within 5 %: the game's pictures and sounds go with its
// scene).
//
//   build/bench/bench_minigame_trips [--trips N] [--keep] [benchmark options]
//       (default 10 trips; --keep leaves the run's folder with its script and log;
//        RH_SOURCE_DIR: the repository folder)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int SEED = 5;
int trips = 10;
bool keep = false;

std::string SourceDir() {
    const char* root = std::getenv("RH_SOURCE_DIR");
    return root && *root ? root : RH_SOURCE_DIR_DEFAULT;
}

std::string TripsScript() {
    std::ostringstream s;
    s << "memory-mark start\nwait 0.3\ntap SkipButton\nwait 1.5\ntap PlayButton\nwait 2.5\nexpect-scene 05_House\nmemory-mark house\n";
    for (int trip = 1; trip <= trips; ++trip)
        s << "tap RoomTouch_dentist\nwait 1.4\ntap MiniGameEntrance_WhackAMole\n"
          << "wait-log 3 [WhackAMole::PlayNextRound] Wave 1 of 1\nexpect-scene WhackAMole\nwait 1.2\n"
          << "whack germ 8\nwhack germ 8\nscreenshot trip_" << trip << "_game.png\nwait 1\n"
          << "tap MiniGameBackButton\nwait-log 3 [UITransitionMediator::ExecuteContinueAction]\nwait 2\nexpect-scene 05_House\n"
          << "screenshot trip_" << trip << "_house.png\n"
          << "memory-mark trip_" << trip << "\n";
    return s.str() + "quit\n";
}

void BM_MiniGameTrips(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("rh_bench_trips_" + std::to_string(::getpid()));
    for (auto _ : state) {
        const bench::ScriptRun run = bench::RunScript(RH_GAME_EXECUTABLE, SourceDir(), dir.string(), TripsScript(), SEED);
        if (!run.ok) {
            size_t at = run.output.find("script failed");
            std::fprintf(stderr, "%s(the run's files stay in %s)\n", at == std::string::npos ? run.output.c_str() : run.output.substr(at).c_str(),
                         dir.c_str());
            state.SkipWithError("the trips script failed");
            return;
        }
        const std::vector<bench::MemoryMark> marks = bench::MemoryMarks(run.output);
        if (marks.size() != static_cast<size_t>(trips) + 2) {
            state.SkipWithError("the run did not log a memory mark after each trip");
            return;
        }
        const double runPeak = bench::PrintMemoryMarks(marks);
        const double second = marks[3].peakMb, last = marks[static_cast<size_t>(trips) + 1].peakMb;
        std::printf("run: %.1f s, %d trips, peak RSS %.1f MB; last/second trip peak %.3f\n", run.seconds, trips, runPeak, last / second);
        for (int trip = 1; trip <= trips; ++trip) state.counters["trip" + std::to_string(trip) + "_MB"] = marks[static_cast<size_t>(trip) + 1].peakMb;
        state.counters["run_peak_MB"] = runPeak;
        state.counters["last_per_second"] = last / second;
        state.SetIterationTime(run.seconds);
    }
    if (keep) std::printf("the run's files: %s\n", dir.c_str());
    else fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_MiniGameTrips)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, "--trips", trips, keep); }
