/*
 * Plays a script in a child game process and turns the log it leaves into memory figures.
 * RunScript builds a fresh working folder, blocks until the child ends and returns its log text,
 * which MemoryMarks parses and PrintMemoryMarks tabulates. RunBenchmarks stands apart: it splits
 * the command line between its own options and the benchmark library.
 */
#include "ScriptRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <sys/wait.h>

namespace bench {

namespace fs = std::filesystem;

ScriptRun RunScript(const std::string& game, const std::string& sourceDir, const std::string& dir, const std::string& script, int seed) {
    ScriptRun run;
    // Whatever `dir` held is lost. The copy below throws if its target already exists, so a reused
    // folder has to be emptied first.
    fs::remove_all(dir);
    fs::create_directories(fs::path(dir) / "prefs");
    fs::copy_file(sourceDir + "/tests/scripts/returning_player.json", fs::path(dir) / "prefs" / "preferences.json");
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the child starts.
    std::ofstream(fs::path(dir) / "script.txt") << script;
    // The relative names resolve inside `dir` because of the cd; a relative path in `game` would
    // resolve there too.
    const std::string cmd = "cd '" + dir + "' && " + game + " --headless --seed " + std::to_string(seed) +
                            " --prefs-dir prefs --script script.txt > run.log 2>&1";
    auto start = std::chrono::steady_clock::now();
    int status = std::system(cmd.c_str());
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream log(fs::path(dir) / "run.log");
    run.output.assign(std::istreambuf_iterator<char>(log), {});
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::vector<MemoryMark> MemoryMarks(const std::string& output) {
    std::vector<MemoryMark> marks;
    const std::regex line(R"(\[Driver::MemoryMark\] label=(\w+) peak_rss_mb=([0-9.]+) rss_mb=([0-9.]+))");
    std::istringstream lines(output);
    std::smatch match;
    // The plain text search spares ordinary log lines the slower regex.
    for (std::string text; std::getline(lines, text);)
        if (text.find("[Driver::MemoryMark]") != std::string::npos && std::regex_search(text, match, line))
            marks.push_back({match[1].str(), std::stod(match[2]), std::stod(match[3])});
    return marks;
}

double PrintMemoryMarks(const std::vector<MemoryMark>& marks) {
    std::printf("%-8s %14s %10s\n", "mark", "peak RSS (MB)", "RSS (MB)");
    double runPeak = 0;
    for (const MemoryMark& m : marks) {
        std::printf("%-8s %14.1f %10.1f\n", m.label.c_str(), m.peakMb, m.rssMb);
        runPeak = std::max(runPeak, m.peakMb);
    }
    return runPeak;
}

int RunBenchmarks(int argc, char** argv, const std::string& countOption, int& count, bool& keep) {
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // `--runs 1` or a non-numeric value gives 2; as the last argument, without a value, the
        // option passes to the library.
        if (arg == countOption && i + 1 < argc) count = std::max(2, std::atoi(argv[++i]));
        else if (arg == "--keep") keep = true;
        else rest.push_back(argv[i]);
    }
    int remaining = static_cast<int>(rest.size());
    benchmark::Initialize(&remaining, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
