// The jigsaw script plays a whole puzzle on the real game as a child does, with drag-to, and
// leaves its screenshots and the models behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

TEST(PuzzleScriptTest, AWholePuzzleIsPlayedWithDragTo) {
    fs::path dir = fs::temp_directory_path() / ("rh-puzzle-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    fs::create_directories(dir / "docs");
    fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");

    auto run = RunGame("--headless --seed 4 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/puzzle.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"puzzle_kitchen.png", "docs/puzzle_loose.png", "docs/puzzle_wrong.png", "docs/puzzle_half.png", "docs/puzzle_done.png",
                             "docs/puzzle_next.png"})
        EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;

    std::ifstream file(dir / "puzzle_models.json");
    nlohmann::json models = nlohmann::json::parse(file);
    const nlohmann::json& puzzle = models.at("Puzzle");
    EXPECT_EQ(puzzle.at("displayMode"), "ShowOnePieceAtATime");
    EXPECT_EQ(puzzle.at("piecesPlaced").size(), 9u);
    EXPECT_TRUE(puzzle.at("complete").get<bool>());
    EXPECT_TRUE(puzzle.at("finishedPictureShown").get<bool>());
    EXPECT_EQ(puzzle.at("maker").at("columns"), 3);
    EXPECT_EQ(puzzle.at("maker").at("pieces").size(), 9u);
    // Piece 4, in the middle, has a joint on every side; the corners two.
    EXPECT_EQ(puzzle.at("maker").at("pieces")[4].at("joints").size(), 4u);
    EXPECT_EQ(puzzle.at("maker").at("pieces")[0].at("joints").size(), 2u);
    const auto& effects = puzzle.at("audio").at("effectsPlayed");
    EXPECT_EQ(effects.back(), "puzzle_complete");
    EXPECT_GE(std::count(effects.begin(), effects.end(), "puzzle_wrong"), 1);
    EXPECT_TRUE(puzzle.at("audio").at("musicMuted").get<bool>());
    fs::remove_all(dir);
}
