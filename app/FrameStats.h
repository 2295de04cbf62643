#pragma once
// Frame statistics of the development option --frame-stats: the frames of each second of wall
// time, how many took over 33 ms (two frames at 60 Hz) and over 50 ms and the longest one, logged
// once a second, and a summary of the whole run with its slowest second and the process's peak
// resident memory ("[FrameStats] ..." lines).

#include <cstdint>
#include <string>

namespace app {

class FrameStats {
public:
    static constexpr double LATE_FRAME_MS = 33.0;
    static constexpr double SLOW_FRAME_MS = 50.0;

    // Counts a frame of `frameMs` milliseconds ending at `nowMs` (any steady clock); logs the
    // second that ends with it.
    void Add(double frameMs, double nowMs);
    // Logs the whole run: frames, average rate, late and slow frames, longest frame, the second
    // with the lowest rate (from the run's start), peak memory.
    void LogSummary() const;
    // Logs the frames since the previous mark (or the start) under `label`: their number, the
    // longest and how many took over LATE_FRAME_MS, then starts a new span.
    void Mark(const std::string& label);

    int64_t totalFrames() const { return _total.frames; }
    int64_t totalLateFrames() const { return _total.late; }
    int64_t totalSlowFrames() const { return _total.slow; }
    double longestMs() const { return _total.longest; }
    // The lowest rate of a whole second and when that second started (ms from the run's start);
    // a negative rate before the first whole second.
    double worstSecondFps() const { return _worstFps; }
    double worstSecondStartMs() const { return _worstStartMs; }

private:
    struct Span {
        int64_t frames = 0, late = 0, slow = 0;
        double longest = 0, startMs = -1, endMs = 0;
        void Add(double frameMs, double nowMs);
    };
    Span _second, _total, _mark;
    double _worstFps = -1, _worstStartMs = 0;
};

}  // namespace app
