// The end screen's script stays reproducible: it plays the "MissionEnd" stage, writes the
// celebration picture, presses continue too early and then in time, and arrives in the house.
#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(MissionEndScriptTest, TheScriptCelebratesAndReturnsToTheHouse) {
    fs::path dir = fs::temp_directory_path() / ("rh-mission-end-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    auto run = RunGame("--headless --seed 3 --size 960x540 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_end.txt",
                       dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::exists(dir / "docs" / "mission_end.png") ? fs::file_size(dir / "docs" / "mission_end.png") : 0, 50000u);
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
