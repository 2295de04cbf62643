#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace app {

void FrameStats::Span::Add(double frameMs, double nowMs) {
    if (startMs < 0) startMs = nowMs - frameMs;
    endMs = nowMs;
    ++frames;
    if (frameMs > SLOW_FRAME_MS) ++slow;
    longest = std::max(longest, frameMs);
}

void FrameStats::Add(double frameMs, double nowMs) {
    _second.Add(frameMs, nowMs);
    _total.Add(frameMs, nowMs);
    _mark.Add(frameMs, nowMs);
    if (frameMs > MARK_FRAME_MS) ++_markOver;
    double span = _second.endMs - _second.startMs;
    if (span < 1000.0) return;
    engine::Log::Info("[FrameStats] fps={0:0.0} frames={1} over50ms={2} longest={3:0.0} ms", _second.frames * 1000.0 / span,
                      _second.frames, _second.slow, _second.longest);
    _second = {};
}

void FrameStats::Mark(const std::string& label) {
    engine::Log::Info("[FrameStats] mark={0} frames={1} over33ms={2} longest={3:0.0} ms", label, _mark.frames, _markOver, _mark.longest);
    _mark = {};
    _markOver = 0;
}

void FrameStats::LogSummary() const {
    double span = _total.endMs - _total.startMs;
    double fps = span > 0 ? _total.frames * 1000.0 / span : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    engine::Log::Info("[FrameStats] run: frames={0} fps={1:0.0} over50ms={2} longest={3:0.0} ms peakRSS={4:0.0} MB", _total.frames, fps,
                      _total.slow, _total.longest, usage.ru_maxrss / 1024.0);
}

}  // namespace app
