#pragma once
// The process's resident memory, for figures of long runs: "memory-mark LABEL" logs the peak
// since the previous mark and the current figure, then starts a new peak:
//   [Driver::MemoryMark] label=loop_1 peak_rss_mb=96.4 rss_mb=88.0
// Linux keeps the peak (VmHWM) and resets it on request (/proc/self/clear_refs); elsewhere the
// command logs that the figure is not available.

#include <optional>

namespace app {

struct MemoryUsage {
    double peakMb = 0;     // the largest resident set since the start or the last reset
    double currentMb = 0;  // the resident set now
};

// Reads the peak and current resident memory; none where the system does not tell.
std::optional<MemoryUsage> ReadMemoryUsage();
// Starts a new peak at the current resident memory; false where the system cannot.
bool ResetMemoryPeak();

// Registers "memory-mark LABEL" with the script runner.
void RegisterMemoryCommands();

}  // namespace app
