// The meter against the reference signals of EBU Tech 3341 (tones whose loudness and true peak
// are known; shortened) at the rates the game's sounds use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/loudness/Loudness.h"

namespace loudness {
namespace {

struct Segment {
    double seconds;
    double dbfs;  // the sine's amplitude
};

// A sine of `hz` in every channel, through segments of given amplitudes, faded in and out over
// 10 ms (an abrupt edge rings past the sine's peak).
Sound Tone(int rate, int channels, double hz, std::initializer_list<Segment> segments, double phase = 0.0) {
    Sound s{rate, channels, {}};
    size_t frames = 0;
    for (const Segment& seg : segments) frames += size_t(seg.seconds * rate);
    const double fade = 0.01 * rate;
    size_t i = 0;
    for (const Segment& seg : segments) {
        const double a = seg.dbfs <= kSilent ? 0.0 : std::pow(10.0, seg.dbfs / 20.0);
        for (auto n = size_t(seg.seconds * rate); n > 0; --n, ++i) {
            const double edge = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
            for (int c = 0; c < channels; ++c)
                s.samples.push_back(float(edge * a * std::sin(2 * std::numbers::pi * hz * double(i) / rate + phase)));
        }
    }
    return s;
}

TEST(LoudnessMeter, MeasuresTheReferenceTonesAtEveryRate) {
    struct Case {
        const char* what;
        int channels;
        std::initializer_list<Segment> segments;
        double integrated;
    };
    const Case cases[] = {
        {"a full-scale 1 kHz sine in one channel", 1, {{8, 0.0}}, -3.01},
        {"stereo -23 dBFS", 2, {{8, -23.0}}, -23.0},
        {"stereo -33 dBFS", 2, {{8, -33.0}}, -33.0},
        {"the relative gate drops the quiet ends", 2, {{3, -36.0}, {18, -23.0}, {3, -36.0}}, -23.0},
        {"-26, -20, -26 dBFS", 2, {{5, -26.0}, {5.025, -20.0}, {5, -26.0}}, -23.0},
        {"the absolute gate drops silence", 2, {{2, kSilent}, {20, -23.0}, {2, kSilent}}, -23.0},
    };
    for (int rate : {48000, 44100, 22050}) {
        for (const Case& c : cases) {
            const Measurement m = Measure(Tone(rate, c.channels, 1000.0, c.segments));
            EXPECT_NEAR(m.integrated, c.integrated, 0.1) << c.what << " at " << rate << " Hz";
        }
    }
}

TEST(LoudnessMeter, ShortTermAndMomentaryMaximaFollowTheLoudestStretch) {
    // 5 s at -30 dBFS, 3.5 s at -20, 5 s at -30: the 3 s and 400 ms windows inside the loud part
    const Measurement m = Measure(Tone(22050, 1, 1000.0, {{5, -30.0}, {3.5, -20.0}, {5, -30.0}}));
    EXPECT_NEAR(m.shortTermMax, -23.0, 0.1);
    EXPECT_NEAR(m.momentaryMax, -23.0, 0.1);
    // a sound shorter than the windows is one window over all of it (here less its fades), and
    // below 400 ms it has no integrated figure
    const Measurement click = Measure(Tone(22050, 1, 1000.0, {{0.2, -20.0}}));
    EXPECT_NEAR(click.shortTermMax, -23.2, 0.15);
    EXPECT_NEAR(click.momentaryMax, -23.2, 0.15);
    EXPECT_EQ(click.integrated, kSilent);
    EXPECT_EQ(Measure(Tone(22050, 1, 1000.0, {{1, kSilent}})).shortTermMax, kSilent);
}

TEST(LoudnessMeter, TruePeakFindsThePeaksBetweenSamples) {
    struct Case {
        int rate;
        double hz, phase, amplitude, samplePeak, truePeak;
    };
    // a quarter-rate sine at 45 degrees has its samples at 0.707 of its peak
    const Case cases[] = {
        {48000, 12000, std::numbers::pi / 4, -3.01, -6.02, -3.01},
        {22050, 22050 / 4.0, std::numbers::pi / 4, 0.0, -3.01, 0.0},
        {22050, 1000, 0.0, -1.0, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        const Measurement m = Measure(Tone(c.rate, 1, c.hz, {{1, c.amplitude}}, c.phase));
        EXPECT_NEAR(m.samplePeak, c.samplePeak, 0.05) << c.hz << " Hz at " << c.rate;
        EXPECT_NEAR(m.truePeak, c.truePeak, 0.1) << c.hz << " Hz at " << c.rate;
    }
}

TEST(TruePeakLimiter, KeepsTheTruePeakUnderTheCeilingAndLeavesTheRestAlone) {
    // a quiet tone with a loud burst of quarter-rate sine (true peak +3 dB over its samples) in it
    Sound s = Tone(22050, 2, 440.0, {{3, -20.0}});
    const Sound burst = Tone(22050, 2, 22050 / 4.0, {{0.2, 2.0}}, std::numbers::pi / 4);
    const size_t at = 22050 * 2 * 1;
    for (size_t i = 0; i < burst.samples.size(); ++i) s.samples[at + i] += burst.samples[i];
    const Sound original = s;
    const double reduction = LimitTruePeak(s, {.ceiling = -1.5});
    EXPECT_LT(reduction, -3.0);
    EXPECT_LE(Measure(s).truePeak, -1.4);
    // half a second before the burst and after its release the tone is untouched
    for (size_t i : {size_t(22050 * 2 / 2), s.samples.size() - 2000})
        EXPECT_FLOAT_EQ(s.samples[i], original.samples[i]) << "sample " << i;
}

TEST(TruePeakLimiter, RunsRoundTheSeamOfALoop) {
    // a steady tone whose loud burst ends the loop: played round, the dip runs on into the start
    Sound s = Tone(22050, 1, 440.0, {{2, -6.0}});
    for (size_t i = s.samples.size() - 1000; i < s.samples.size(); ++i) s.samples[i] *= 4.0f;
    const Sound original = s;
    LimitTruePeak(s, {.ceiling = -1.5, .loop = true});
    EXPECT_LE(Measure(s).truePeak, -1.4);
    auto gain = [&](size_t i) { return s.samples[i] / original.samples[i]; };
    // the first frames with a clear signal (the tone's fade-in leaves the very first near zero)
    const size_t first = 300;
    EXPECT_LT(gain(first), 0.9);
    EXPECT_GT(gain(first + 22050 / 2), 0.99);  // recovered half a second on
}

}  // namespace
}  // namespace loudness
