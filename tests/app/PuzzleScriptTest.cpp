// The jigsaw script plays a whole puzzle on the real game as a child does, with drag-to, and
// leaves its screenshots and the models behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// A folder for one play of the script, with a player past the house tutorial.
fs::path Folder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("rh-puzzle-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    fs::create_directories(dir / "docs");
    fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
    return dir;
}

RunResult Play(const fs::path& dir) {
    return RunGame("--headless --seed 4 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/puzzle.txt", dir.string());
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(PuzzleScriptTest, AWholePuzzleIsPlayedWithDragTo) {
    fs::path dir = Folder("whole");
    auto run = Play(dir);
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

TEST(PuzzleScriptTest, ASeededPlayCutsTheSameLayoutWhateverTheTimeOfDay) {
    // The second play starts in another second of the clock: the ambulance, cut at run time,
    // comes out the same all the same.
    fs::path first = Folder("first"), second = Folder("second");
    ASSERT_EQ(Play(first).status, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_EQ(Play(second).status, 0);
    for (const char* shot : {"docs/puzzle_loose.png", "docs/puzzle_next.png"}) {
        const std::string a = Bytes(first / shot), b = Bytes(second / shot);
        EXPECT_FALSE(a.empty()) << shot;
        EXPECT_TRUE(a == b) << shot << " differs between the plays";
    }
    fs::remove_all(first);
    fs::remove_all(second);
}
