// An EBU R128 loudness meter (ITU-R BS.1770-4): K-weighting at the sound's own rate, gated
// integrated loudness, momentary and short-term maxima and a 4x oversampled true peak; and the
// gain and true-peak limiter that bring a sound to a loudness.
#pragma once

#include <cstddef>
#include <vector>

namespace loudness {

// Interleaved samples, full scale at +-1.
struct Sound {
    int rate = 0;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / rate : 0.0; }
};

// Figures in LUFS and dBTP / dBFS; kSilent where nothing rises above the gates or the sound is empty.
constexpr double kSilent = -200.0;

struct Measurement {
    double seconds = 0.0;
    double integrated = kSilent;    // gated, over whole 400 ms blocks (kSilent below 0.4 s)
    double momentaryMax = kSilent;  // 400 ms windows; a shorter sound is one window
    double shortTermMax = kSilent;  // 3 s windows; a shorter sound is one window
    double truePeak = kSilent;      // 4x oversampled
    double samplePeak = kSilent;
};

Measurement Measure(const Sound& sound);

// The largest magnitude of the 4x oversampled signal over [frame, frame + 1) (all channels),
// linear; with `loop` the sound's end runs on into its start.
std::vector<float> TruePeakEnvelope(const Sound& sound, bool loop = false);

void ApplyGain(Sound& sound, double db);

struct LimiterSettings {
    double ceiling = -1.5;     // dBTP
    double lookahead = 0.002;  // s: the gain falls over twice this before a peak
    double release = 0.08;     // s: time constant of the recovery
    bool loop = false;         // a seamless loop: the gain at its end runs on into its start
};

// Lowers the gain smoothly wherever the true peak would pass the ceiling (a look-ahead limiter
// that sees the oversampled peaks). Returns the deepest gain reduction in dB (0 or negative).
double LimitTruePeak(Sound& sound, const LimiterSettings& settings = {});

}  // namespace loudness
