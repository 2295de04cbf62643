// The collections screenshots stay reproducible: their script plays a find as the search sends
// it on the home screen and writes the popup's picture and tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(CollectionsScriptTest, AFindOpensThePopupOnItsRoomWithTheItemLitAndHighlighted) {
    const fs::path dir = fs::temp_directory_path() / ("rh-collections-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = RunGame("--headless --seed 5 --size 960x540 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/collections_find.txt",
                       dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::file_size(dir / "collections.png"), 20000u);
    std::ifstream in(dir / "collections_tree.txt");
    std::string tree((std::istreambuf_iterator<char>(in)), {});
    // A fresh player: the popup shows the found item's room at level 0 with that item alone lit.
    EXPECT_NE(tree.find("CollectionsPopupView] text=\"room="), std::string::npos) << tree;
    EXPECT_NE(tree.find(" level=0\""), std::string::npos) << tree;
    size_t lit = 0;
    for (size_t at = tree.find("lit=True"); at != std::string::npos; at = tree.find("lit=True", at + 1)) ++lit;
    EXPECT_EQ(lit, 1u) << tree;
    EXPECT_NE(tree.find("lit=True highlighted\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find("lit=False highlighted"), std::string::npos) << tree;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
