#pragma once
// Runs the built game executable with arguments and collects its exit status and output.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct RunResult {
    int status;
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the executable in the shell command (limits for the run, "exec").
inline RunResult RunGame(const std::string& args, const std::string& workingDir = {}, const std::string& prefix = {}) {
    std::string cmd = (workingDir.empty() ? std::string() : "cd '" + workingDir + "' && ") + prefix + (prefix.empty() ? "" : " ") + RH_GAME_EXECUTABLE + " " + args + " 2>&1";
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}
