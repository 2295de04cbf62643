#include "tools/loudness/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace loudness {

namespace {

// The two stages of the K-weighting filter (a high shelf for the head, then a high pass), made
// for any rate from their analogue prototypes: at 48 kHz they are the coefficients of BS.1770.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;

    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad HighShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilent; }
double Db(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : kSilent; }

// Running sums of the K-weighted power of all channels, one entry per frame boundary.
std::vector<double> WeightedPowerSums(const Sound& sound) {
    const size_t frames = sound.frames();
    std::vector<double> sums(frames + 1, 0.0);
    for (int c = 0; c < sound.channels; ++c) {
        Biquad shelf = HighShelf(sound.rate), pass = HighPass(sound.rate);
        double total = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            const double y = pass.run(shelf.run(sound.samples[i * size_t(sound.channels) + size_t(c)]));
            total += y * y;
            sums[i + 1] += total;
        }
    }
    return sums;
}

// The mean power of every window of `window` seconds stepped by 100 ms; a sound shorter than
// the window is one window over all of it.
std::vector<double> WindowPowers(const std::vector<double>& sums, int rate, double window, bool wholeIfShorter) {
    const size_t frames = sums.size() - 1;
    const auto length = size_t(std::llround(window * rate));
    std::vector<double> powers;
    if (frames == 0) return powers;
    if (frames < length) {
        if (wholeIfShorter) powers.push_back(sums[frames] / double(frames));
        return powers;
    }
    for (size_t k = 0;; ++k) {
        const auto start = size_t(std::llround(double(k) * 0.1 * rate));
        if (start + length > frames) break;
        powers.push_back((sums[start + length] - sums[start]) / double(length));
    }
    return powers;
}

double GatedIntegrated(const std::vector<double>& blocks) {
    double sum = 0.0;
    size_t count = 0;
    for (double z : blocks)
        if (Lufs(z) > -70.0) sum += z, ++count;
    if (count == 0) return kSilent;
    const double relative = Lufs(sum / double(count)) - 10.0;
    sum = 0.0;
    count = 0;
    for (double z : blocks)
        if (Lufs(z) > -70.0 && Lufs(z) > relative) sum += z, ++count;
    return count ? Lufs(sum / double(count)) : kSilent;
}

double MaxLufs(const std::vector<double>& powers) {
    double best = kSilent;
    for (double z : powers) best = std::max(best, Lufs(z));
    return best;
}

// The interpolation filter of the oversampling: a Kaiser-windowed sinc, 24 taps per phase. It
// is zero at the other original samples, so phase 0 is the sound itself.
constexpr int kFactor = 4;
constexpr int kHalfTaps = 12;

double BesselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

const std::vector<double>& InterpolationTaps() {
    static const std::vector<double> taps = [] {
        const int half = kFactor * kHalfTaps;
        const double beta = 7.0;
        std::vector<double> h(size_t(2 * half + 1));
        for (int d = -half; d <= half; ++d) {
            const double x = double(d) / kFactor;
            const double sinc = d == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = double(d) / (half + 1);
            h[size_t(d + half)] = sinc * BesselI0(beta * std::sqrt(1.0 - r * r)) / BesselI0(beta);
        }
        return h;
    }();
    return taps;
}

}  // namespace

std::vector<float> TruePeakEnvelope(const Sound& sound, bool loop) {
    const size_t frames = sound.frames();
    const auto channels = size_t(sound.channels);
    const std::vector<double>& h = InterpolationTaps();
    const int half = kFactor * kHalfTaps;
    // peak[i]: the largest magnitude over [i, i + 1).
    std::vector<float> peak(frames, 0.0f);
    for (size_t c = 0; c < channels; ++c) {
        auto x = [&](long i) {
            if (loop) i = ((i % long(frames)) + long(frames)) % long(frames);
            return i < 0 || size_t(i) >= frames ? 0.0 : double(sound.samples[size_t(i) * channels + c]);
        };
        for (size_t i = 0; i < frames; ++i) {
            double m = std::abs(x(long(i)));
            for (int p = 1; p < kFactor; ++p) {
                double y = 0.0;
                // y(i + p/4) = sum_j x[j] h(4 (i - j) + p)
                for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
                    const int d = kFactor * k + p;
                    if (d < -half || d > half) continue;
                    y += x(long(i) - k) * h[size_t(d + half)];
                }
                m = std::max(m, std::abs(y));
            }
            peak[i] = std::max(peak[i], float(m));
        }
    }
    return peak;
}

Measurement Measure(const Sound& sound) {
    Measurement m;
    m.seconds = sound.seconds();
    if (sound.frames() == 0 || sound.rate <= 0) return m;
    const std::vector<double> sums = WeightedPowerSums(sound);
    m.integrated = GatedIntegrated(WindowPowers(sums, sound.rate, 0.4, false));
    m.momentaryMax = MaxLufs(WindowPowers(sums, sound.rate, 0.4, true));
    m.shortTermMax = MaxLufs(WindowPowers(sums, sound.rate, 3.0, true));
    float truePeak = 0.0f, samplePeak = 0.0f;
    for (float p : TruePeakEnvelope(sound)) truePeak = std::max(truePeak, p);
    for (float s : sound.samples) samplePeak = std::max(samplePeak, std::abs(s));
    m.truePeak = Db(truePeak);
    m.samplePeak = Db(samplePeak);
    return m;
}

void ApplyGain(Sound& sound, double db) {
    const auto g = float(std::pow(10.0, db / 20.0));
    for (float& s : sound.samples) s *= g;
}

double LimitTruePeak(Sound& sound, const LimiterSettings& settings) {
    const size_t frames = sound.frames();
    if (frames == 0) return 0.0;
    const double ceiling = std::pow(10.0, settings.ceiling / 20.0);
    const std::vector<float> peak = TruePeakEnvelope(sound, settings.loop);
    const auto n = long(frames);
    // Frames past the ends: the other end of a loop, else the nearest frame.
    auto index = [&](long i) { return size_t(settings.loop ? ((i % n) + n) % n : std::clamp(i, 0L, n - 1)); };
    // The gain each frame may have: a peak in [i, i + 1) limits frames i and i + 1.
    std::vector<double> allowed(frames, 1.0);
    for (long i = 0; i < n; ++i) {
        const double p = std::max(double(peak[size_t(i)]), i > 0 || settings.loop ? double(peak[index(i - 1)]) : 0.0);
        if (p > ceiling) allowed[size_t(i)] = ceiling / p;
    }
    const auto reach = long(std::max(1.0, std::round(settings.lookahead * sound.rate)));
    // The least allowed gain within reach on either side (a sliding minimum)...
    std::vector<double> low(frames);
    std::deque<long> window;
    for (long i = -reach; i < n + reach; ++i) {
        while (!window.empty() && allowed[index(window.back())] >= allowed[index(i)]) window.pop_back();
        window.push_back(i);
        while (window.front() < i - 2 * reach) window.pop_front();
        const long centre = i - reach;
        if (centre >= 0 && centre < n) low[size_t(centre)] = allowed[index(window.front())];
    }
    // ...recovering slowly after each dip (round a loop twice, so its start recovers from its end)...
    const double keep = std::exp(-1.0 / (settings.release * sound.rate));
    for (long i = 1; i < (settings.loop ? 2 * n : n); ++i)
        low[index(i)] = std::min(low[index(i)], 1.0 - (1.0 - low[index(i - 1)]) * keep);
    // ...and smoothed by a moving average as wide as the minimum's window: every frame in the
    // average of frame i saw frame i's allowed gain, so the average stays below it.
    std::vector<double> sums(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) sums[i + 1] = sums[i] + low[i];
    auto sum = [&](long a, long b) {  // low[a] + ... + low[b - 1], for -n <= a <= b <= 2n
        double total = 0.0;
        for (long i = a; i < std::min(b, 0L); ++i) total += low[index(i)];
        total += sums[size_t(std::clamp(b, 0L, n))] - sums[size_t(std::clamp(a, 0L, n))];
        for (long i = std::max(a, n); i < b; ++i) total += low[index(i)];
        return total;
    };
    double deepest = 1.0;
    const auto channels = size_t(sound.channels);
    for (long i = 0; i < n; ++i) {
        const double g = sum(i - reach, i + reach + 1) / double(2 * reach + 1);
        deepest = std::min(deepest, g);
        for (size_t c = 0; c < channels; ++c) sound.samples[size_t(i) * channels + c] *= float(g);
    }
    return Db(deepest);
}

}  // namespace loudness
