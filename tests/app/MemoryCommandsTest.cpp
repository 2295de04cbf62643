// The resident-memory figures of memory-mark: read from the system, the peak follows a large
// allocation and starts again after a reset; and the script command logs plausible figures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "RunGame.h"
#include "app/MemoryCommands.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t BLOCK_MB = 64;

TEST(MemoryCommandsTest, ThePeakFollowsALargeAllocationAndAResetStartsItAgain) {
    auto before = app::ReadMemoryUsage();
    ASSERT_TRUE(before.has_value());
    EXPECT_GT(before->currentMb, 0);
    EXPECT_GE(before->peakMb, before->currentMb);
    {
        auto block = std::make_unique<char[]>(BLOCK_MB << 20);
        volatile char* bytes = block.get();
        for (size_t at = 0; at < (BLOCK_MB << 20); at += 4096) bytes[at] = 1;  // touched pages are resident
        auto during = app::ReadMemoryUsage();
        ASSERT_TRUE(during.has_value());
        EXPECT_GT(during->currentMb, before->currentMb + BLOCK_MB * 0.8);
        EXPECT_GE(during->peakMb, during->currentMb);
    }
    // The block went back to the system; the peak still remembers it until the reset.
    auto freed = app::ReadMemoryUsage();
    ASSERT_TRUE(freed.has_value());
    EXPECT_GT(freed->peakMb, freed->currentMb + BLOCK_MB * 0.8);
    ASSERT_TRUE(app::ResetMemoryPeak());
    auto reset = app::ReadMemoryUsage();
    ASSERT_TRUE(reset.has_value());
    EXPECT_LT(reset->peakMb, freed->peakMb - BLOCK_MB * 0.8);
    EXPECT_GE(reset->peakMb, reset->currentMb);
}

TEST(MemoryCommandsTest, AMarkLogsItsLabelWithThePeakAndTheCurrentFigure) {
    fs::path dir = fs::temp_directory_path() / ("rh-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "memory.txt") << "memory-mark start\nwait 0.3\ntap SkipButton\nwait 1.5\nexpect-scene 04_Home\nmemory-mark home\n";
    auto run = RunGame("--headless --prefs-dir prefs --script memory.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::regex line(R"(\[Driver::MemoryMark\] label=(\w+) peak_rss_mb=([0-9.]+) rss_mb=([0-9.]+))");
    std::string labels;
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), line), end; it != end; ++it) {
        double peak = std::stod((*it)[2]), rss = std::stod((*it)[3]);
        labels += (*it)[1].str() + " ";
        // A running game holds its code, fonts and pictures: more than a few megabytes, and
        // never more resident than its peak (both are rounded to a tenth).
        EXPECT_GT(rss, 5.0) << it->str();
        EXPECT_GE(peak + 0.05, rss) << it->str();
        EXPECT_LT(peak, 4096.0) << it->str();
    }
    EXPECT_EQ(labels, "start home ");
    fs::remove_all(dir);
}

}  // namespace
