#pragma once
// Frame statistics of the development option --frame-stats: the frames of each second of wall
// time, how many took over 50 ms and the longest one, logged once a second, and a summary of the
// whole run with the process's peak resident memory ("[FrameStats] ..." lines).

#include <cstdint>
#include <string>

namespace app {

class FrameStats {
public:
    static constexpr double SLOW_FRAME_MS = 50.0;

    // Counts a frame of `frameMs` milliseconds ending at `nowMs` (any steady clock); logs the
    // second that ends with it.
    void Add(double frameMs, double nowMs);
    // Logs the whole run: frames, average rate, slow frames, longest frame, peak memory.
    void LogSummary() const;
    // Logs the frames since the previous mark (or the start) under `label`: their number, the
    // longest and how many took over MARK_FRAME_MS, then starts a new span.
    static constexpr double MARK_FRAME_MS = 33.0;
    void Mark(const std::string& label);

    int64_t totalFrames() const { return _total.frames; }
    int64_t totalSlowFrames() const { return _total.slow; }
    double longestMs() const { return _total.longest; }

private:
    struct Span {
        int64_t frames = 0, slow = 0;
        double longest = 0, startMs = -1, endMs = 0;
        void Add(double frameMs, double nowMs);
    };
    Span _second, _total, _mark;
    int64_t _markOver = 0;
};

}  // namespace app
