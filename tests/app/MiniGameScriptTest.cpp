// The scripts of the sorting game and the match-three stay reproducible: the sorting game is played
// to its end (a wrong box first, then every thing into its jar) and twenty swipes are made on the
// lab's board, each run writing its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* script;
    const char* models;
    std::vector<const char*> pictures;
};

TEST(MiniGameScriptTest, TheScriptsPlayBothGamesAndWriteTheirPictures) {
    const Case cases[] = {
        {"sort_the_things.txt", "sort_models.json", {"sort_heap.png", "sort_collect.png", "sort_end.png"}},
        {"match3.txt", "match3_models.json", {"match3_cascade.png", "match3_board.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::path dir = fs::temp_directory_path() / ("rh-minigame-script-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
        auto run = RunGame("--headless --seed 4 --size 1280x720 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + c.script,
                           dir.string());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("(error)"), std::string::npos) << run.output;
        for (const char* picture : c.pictures) {
            const fs::path png = dir / "docs" / picture;
            EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 50000u) << picture;
        }
        std::ifstream in(dir / c.models);
        const nlohmann::json models = nlohmann::json::parse(in, nullptr, false);
        if (std::string(c.script) == "sort_the_things.txt") {
            const auto& game = models["SortTheThings"];
            int collected = 0;
            for (const auto& thing : game["things"]) collected += thing["collected"].get<bool>() ? 1 : 0;
            EXPECT_EQ(collected, 16);
            EXPECT_FALSE(game["isRunning"].get<bool>());
            EXPECT_GE(game["score"].get<int>(), 16 * 6) << "every thing sorted with over 36 s left";
        } else {
            const auto& view = models["GemView"];
            EXPECT_EQ(view["board"].size(), 6u);
            EXPECT_FALSE(view["isPerformingSwap"].get<bool>());
            EXPECT_GE(view["swapsKept"].get<int>(), 1);
        }
        fs::remove_all(dir);
    }
}

}  // namespace
