#pragma once
// A headless run of the game as a child process (from exec, through the real driver) with a
// script of its own, for the benchmarks of long sessions, and the memory marks it logs.

#include <string>
#include <vector>

namespace bench {

// One "[Driver::MemoryMark]" line: its label, the peak resident memory since the mark before and
// the resident memory at the mark, in MB.
struct MemoryMark {
    std::string label;
    double peakMb = 0, rssMb = 0;
};

struct ScriptRun {
    bool ok = false;       // exit status 0
    std::string output;    // the run's log (standard output and error)
    double seconds = 0;    // wall time of the run
};

// Writes `script` into `dir` (made anew, with the returning player's preferences) and runs
// `game` headless on it with `seed`.
ScriptRun RunScript(const std::string& game, const std::string& sourceDir, const std::string& dir, const std::string& script, int seed);

// The memory marks of a run's log, in order.
std::vector<MemoryMark> MemoryMarks(const std::string& output);

// Prints the marks as a table and answers the highest peak.
double PrintMemoryMarks(const std::vector<MemoryMark>& marks);

// The whole main of such a benchmark: takes `countOption N` (into `count`, at least 2) and
// "--keep" (into `keep`) off the command line and runs the registered benchmarks with the rest.
int RunBenchmarks(int argc, char** argv, const std::string& countOption, int& count, bool& keep);

}  // namespace bench
