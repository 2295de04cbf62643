// The house tour script plays through on the real game for a player who has finished the house
// tutorial, and leaves its screenshots, the tree with the camera's, rooms' and sky's state, and
// the models behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

TEST(HouseTourTest, TheHouseTourPlaysThroughAndDumpsItsState) {
    fs::path dir = fs::temp_directory_path() / ("rh-house-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    // A returning player past the house tutorial.
    nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f", "tutm0h"}}};
    std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();

    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/house_tour.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"house_overview.png", "house_dragged.png", "house_reception.png", "house_op.png", "house_kitchen.png", "house_garage.png"})
        EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;

    std::string tree = ReadText(dir / "house_tree.txt");
    EXPECT_NE(tree.find("text=\"state=ZoomedIn node=garage lock=0\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("House/Sky active=True self=True components=[ObjectFollower, CoverCameraView, SkyBackgroundView] text=\"sky=Yellow\""), std::string::npos);
    EXPECT_NE(tree.find("House/Floors/kitchen active=True self=True tag=Room components=[RoomId, RoomView, HiddenObjectRoomController] text=\"id=kitchen | highlight=Hidden | places=8\""), std::string::npos);

    nlohmann::json models = nlohmann::json::parse(ReadText(dir / "house_models.json"));
    EXPECT_EQ(models["House"]["state"], "HiddenObject");
    EXPECT_EQ(models["House"]["currentBackgroundMusic"], "MusicHouse02");
    EXPECT_EQ(models["House"]["currentSkyBackground"], "Yellow");
    EXPECT_EQ(models["UserState"]["progressMarker"], (nlohmann::json{"prhmvst", "tuth0f", "tutm0h", "dmp01", "tutz0f"}));
    EXPECT_EQ(models["Mission"]["suggestedSceneIds"], (nlohmann::json{"ambulance_desert"}));
    // The first asker calls for its item; the tour never taps it.
    EXPECT_EQ(models["HiddenObjects"]["currentAsker"]["state"], "GetAttention");
    EXPECT_EQ(models["HiddenObjects"]["currentAsker"]["name"], "Staff_" + models["HiddenObjects"]["currentItem"]["roomId"].get<std::string>());
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
