// The characters' contact sheet stays reproducible: its script unloads the home screen, loads
// the line-up of the house's people and writes the picture; unloading a scene that is not
// loaded fails the script with a clear message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

struct StaffCharactersScriptTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("rh-staff-" + std::to_string(::getpid()));
    StaffCharactersScriptTest() {
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
    }
    ~StaffCharactersScriptTest() override { fs::remove_all(dir); }
};

TEST_F(StaffCharactersScriptTest, TheScriptDrawsTheContactSheet) {
    auto run = RunGame("--headless --seed 3 --size 960x540 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/staff_characters.txt",
                       dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::file_size(dir / "docs" / "characters.png"), 20000u);
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST_F(StaffCharactersScriptTest, UnloadingASceneThatIsNotLoadedFailsTheScript) {
    std::ofstream(dir / "s.txt") << "unload-scene StaffCharacters\n";
    auto run = RunGame("--headless --prefs-dir prefs --script s.txt", dir.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("s.txt:1: scene 'StaffCharacters' is not loaded"), std::string::npos) << run.output;
}

}  // namespace
