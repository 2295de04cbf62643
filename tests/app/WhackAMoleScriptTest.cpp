// The whack-a-mole script stays reproducible: from the dentist's chair through a whole game of
// taps on germs and one toothbrush to the end panel and back into the house, with its pictures,
// the figures' states in the tree and the game in the models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WhackAMoleScriptTest, AChildPlaysAWholeGameAndReturnsToTheHouse) {
    fs::path dir = fs::temp_directory_path() / ("rh-whack-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    fs::create_directories(dir / "prefs");
    fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
    auto run = RunGame("--headless --seed 3 --size 960x540 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/whack_a_mole.txt",
                       dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("(error)"), std::string::npos) << run.output;
    for (const char* picture : {"whack_entrance.png", "whack_busy.png", "whack_end.png"})
        EXPECT_GT(fs::exists(dir / "docs" / picture) ? fs::file_size(dir / "docs" / picture) : 0, 50000u) << picture;
    EXPECT_NE(run.output.find("(toothbrush) at clock="), std::string::npos) << "one toothbrush was hit";
    EXPECT_NE(run.output.find("[Driver::Whack] Hit Mole_"), std::string::npos);
    const std::string tree = Read(dir / "whack_busy_tree.txt");
    EXPECT_NE(tree.find("Mole_0_0"), std::string::npos);
    EXPECT_NE(tree.find("touchable=True"), std::string::npos);
    EXPECT_NE(tree.find("clock="), std::string::npos);
    const auto models = nlohmann::json::parse(Read(dir / "whack_models.json"), nullptr, false);
    ASSERT_TRUE(models.contains("WhackAMole")) << Read(dir / "whack_models.json");
    const auto& game = models["WhackAMole"];
    EXPECT_TRUE(game["finished"].get<bool>());
    EXPECT_GT(game["timeElapsed"].get<double>(), 30.0);
    EXPECT_EQ(game["difficulty"].get<double>(), 1.0);
    EXPECT_EQ(game["figuresPerWave"].get<int>(), 6);
    EXPECT_GT(game["score"].get<int>(), 0);
    EXPECT_GE(game["wave"].get<int>(), 8);
    fs::remove_all(dir);
}

}  // namespace
