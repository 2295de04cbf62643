/*
 * Gathers frame times into three running spans: the current second, the whole run, and the stretch
 * since the last mark. Each frame goes into all three; the second is logged and restarted once
 * full, the mark when asked, and the run's span lasts to the summary.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace app {

void FrameStats::Span::Add(double frameMs, double nowMs) {
    // The span opens where its first frame began: 40 ms ending at 1040 gives 1000.
    if (startMs < 0) startMs = nowMs - frameMs;
    endMs = nowMs;
    ++frames;
    // A 60 ms frame counts as both late and slow.
    if (frameMs > LATE_FRAME_MS) ++late;
    if (frameMs > SLOW_FRAME_MS) ++slow;
    longest = std::max(longest, frameMs);
}

void FrameStats::Add(double frameMs, double nowMs) {
    _second.Add(frameMs, nowMs);
    _total.Add(frameMs, nowMs);
    _mark.Add(frameMs, nowMs);
    double span = _second.endMs - _second.startMs;
    if (span < 1000.0) return;
    // A second closes on a frame's end, so it may run over: 61 frames in 1010 ms give 60.4.
    double fps = _second.frames * 1000.0 / span;
    engine::Log::Info("[FrameStats] fps={0:0.0} frames={1} over33ms={2} over50ms={3} longest={4:0.0} ms", fps, _second.frames, _second.late,
                      _second.slow, _second.longest);
    if (_worstFps < 0 || fps < _worstFps) {
        _worstFps = fps;
        _worstStartMs = _second.startMs - _total.startMs;
    }
    _second = {};
}

void FrameStats::Mark(const std::string& label) {
    engine::Log::Info("[FrameStats] mark={0} frames={1} over33ms={2} longest={3:0.0} ms", label, _mark.frames, _mark.late, _mark.longest);
    _mark = {};
}

void FrameStats::LogSummary() const {
    // A last second cut short counts here but not towards the worst second.
    double span = _total.endMs - _total.startMs;
    double fps = span > 0 ? _total.frames * 1000.0 / span : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::string worst = _worstFps < 0 ? "none" : engine::FormatMessage("fps={0:0.0} at {1:0.0} s", {engine::MakeLogArg(_worstFps), engine::MakeLogArg(_worstStartMs / 1000.0)});
    engine::Log::Info("[FrameStats] run: frames={0} fps={1:0.0} over33ms={2} over50ms={3} longest={4:0.0} ms worst second {5} peakRSS={6:0.0} MB",
                      _total.frames, fps, _total.late, _total.slow, _total.longest, worst, usage.ru_maxrss / 1024.0);
}

}  // namespace app
