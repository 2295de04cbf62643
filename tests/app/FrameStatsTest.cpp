// --frame-stats: a line per second of frames with the late and slow ones counted, and a run
// summary naming the slowest second.
#include <gtest/gtest.h>

#include "app/FrameStats.h"
#include "engine/core/Log.h"

TEST(FrameStatsTest, LogsEachSecondAndTheRun) {
    engine::LogCapture log;
    app::FrameStats stats;
    double now = 0;
    // First second: 58 frames of 16 ms and one of 72 ms (1000 ms in all).
    for (int i = 0; i < 58; ++i) stats.Add(16, now += 16);
    EXPECT_FALSE(log.Contains("[FrameStats]"));
    stats.Add(72, now += 72);
    ASSERT_EQ(log.Count("[FrameStats] fps="), 1);
    EXPECT_TRUE(log.Contains("[FrameStats] fps=59.0 frames=59 over33ms=1 over50ms=1 longest=72.0 ms")) << log.Lines().back().text;
    // Second second: 25 frames of 40 ms, all over 33 ms, none over 50 ms.
    for (int i = 0; i < 25; ++i) stats.Add(40, now += 40);
    EXPECT_TRUE(log.Contains("[FrameStats] fps=25.0 frames=25 over33ms=25 over50ms=0 longest=40.0 ms"));
    // Third second: 50 frames of 20 ms, none late.
    for (int i = 0; i < 50; ++i) stats.Add(20, now += 20);
    EXPECT_TRUE(log.Contains("[FrameStats] fps=50.0 frames=50 over33ms=0 over50ms=0 longest=20.0 ms"));
    stats.LogSummary();
    EXPECT_TRUE(log.Contains("[FrameStats] run: frames=134 fps=44.7 over33ms=26 over50ms=1 longest=72.0 ms worst second fps=25.0 at 1.0 s peakRSS="))
        << log.Lines().back().text;
    EXPECT_EQ(stats.totalSlowFrames(), 1);
    EXPECT_EQ(stats.totalLateFrames(), 26);
}

TEST(FrameStatsTest, AnEmptyRunSummarisesWithoutARate) {
    engine::LogCapture log;
    app::FrameStats stats;
    stats.LogSummary();  // nothing counted: no rate, no division by zero
    EXPECT_TRUE(log.Contains("[FrameStats] run: frames=0 fps=0.0 over33ms=0 over50ms=0 longest=0.0 ms worst second none peakRSS=")) << log.Lines().back().text;
}

TEST(FrameStatsTest, AMarkTellsTheFramesSinceThePreviousOne) {
    engine::LogCapture log;
    app::FrameStats stats;
    double now = 0;
    for (int i = 0; i < 10; ++i) stats.Add(16, now += 16);
    stats.Add(40, now += 40);
    stats.Mark("first");
    EXPECT_TRUE(log.Contains("[FrameStats] mark=first frames=11 over33ms=1 longest=40.0 ms")) << log.Lines().back().text;
    for (int i = 0; i < 5; ++i) stats.Add(20, now += 20);
    stats.Mark("second");
    EXPECT_TRUE(log.Contains("[FrameStats] mark=second frames=5 over33ms=0 longest=20.0 ms")) << log.Lines().back().text;
}
