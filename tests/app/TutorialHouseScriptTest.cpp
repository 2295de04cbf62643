// The first visit plays through on the real game: play leads a fresh player into the tutorial
// house, the flight ignores the finger, the two finds bring their hints when the child hesitates,
// the alarm comes from the second find only, and the launch stores the tutorial's marker so that
// the next play leads into the normal house.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(ReadText(path)); }

// The line of the tree dump that ends the object path `path` (empty when there is none).
std::string TreeLine(const std::string& tree, const std::string& path) {
    size_t at = tree.find(path + " active=");
    if (at == std::string::npos) return {};
    size_t end = tree.find('\n', at);
    return tree.substr(at, end - at);
}

bool Active(const std::string& tree, const std::string& path) { return TreeLine(tree, path).find("active=True") != std::string::npos; }

class TutorialHouseScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rh-tutorial-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
    }
    void TearDown() override { fs::remove_all(dir); }
    RunResult Run(const std::string& script, int seed = 5) {
        return RunGame("--headless --seed " + std::to_string(seed) + " --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + script,
                       dir.string());
    }
    fs::path dir;
};

TEST_F(TutorialHouseScriptTest, AFreshPlayerLearnsTheSearchAndLeavesForTheFirstMission) {
    auto run = Run("tutorial_house.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"tutorial_flight.png", "tutorial_asker_hint.png", "tutorial_find_hint.png", "tutorial_swipe_hint.png", "tutorial_alert_hint.png"})
        EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;

    // The swipe and the tap during the flight moved nothing.
    nlohmann::json flight = ReadJson(dir / "tutorial_models_flight.json");
    EXPECT_EQ(flight["House"]["state"], "TutorialNonInteractive");
    EXPECT_EQ(run.output.find("[CameraControllerHouseView::RequestToMoveToNode]"), std::string::npos);
    EXPECT_EQ(run.output.find("Moving camera to direction"), std::string::npos);

    // Exactly two items, the first hidden in the reception and the second in the op room.
    nlohmann::json first = ReadJson(dir / "tutorial_models_1.json");
    ASSERT_EQ(first["HiddenObjects"]["currentItems"].size(), 2u);
    EXPECT_EQ(first["HiddenObjects"]["currentPlace"]["roomId"], "reception");
    nlohmann::json second = ReadJson(dir / "tutorial_models_2.json");
    EXPECT_EQ(second["HiddenObjects"]["currentPlace"]["roomId"], "op");
    EXPECT_NE(run.output.find("[TutorialHiddenObjectMediator::InitializeGame] locationItemsMap[INITIAL_ROOM_ID]="), std::string::npos);

    // The hints, in the order the child meets them.
    std::vector<std::string> lines = {
        "[TutorialHiddenObjectMediator] Initializing item ask hint delay=2",
        "[TutorialHiddenObjectView] Showing asker hint",
        "[TutorialHiddenObjectMediator] Initializing item find hint delay=5",
        "[TutorialHiddenObjectView] Showing find item hint",
        "Item found id=telephone",
        "[TutorialHiddenObjectMediator] Initializing item ask hint delay=2",
        "[TutorialHiddenObjectView] Showing swiping hint",
        "[TutorialHiddenObjectView] Showing find item hint",
        "Item found id=bell",
        "[AlertMediator::OnStartAlert]",
        "[HouseMediator::OnHouseStateUpdated] Launching mission vehicle",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing in order: " << line;
        ++at;
    }
    EXPECT_EQ(run.output.find("[HouseMediator::OnAlertTimerFinished]"), std::string::npos);
    EXPECT_EQ(run.output.find("Setting hidden object game timeout"), std::string::npos);

    std::string askerTree = ReadText(dir / "tutorial_tree_asker_hint.txt");
    EXPECT_TRUE(Active(askerTree, "TutorialHints/AskerHint")) << askerTree;
    EXPECT_FALSE(Active(askerTree, "TutorialHints/FindHint"));
    std::string swipeTree = ReadText(dir / "tutorial_tree_swipe_hint.txt");
    EXPECT_TRUE(Active(swipeTree, "House/Floors/reception/SwipeHint"));
    EXPECT_NE(swipeTree.find("hint=HintingSwipe"), std::string::npos);
    // A swipe down hides the swiping hand; the find hint still comes after its 5 s.
    std::string swipedTree = ReadText(dir / "tutorial_tree_swiped.txt");
    EXPECT_FALSE(Active(swipedTree, "House/Floors/reception/SwipeHint"));
    std::string alertTree = ReadText(dir / "tutorial_tree_alert.txt");
    EXPECT_TRUE(Active(alertTree, "House/Floors/reception/Content/Vehicle_Truck/AlertHint")) << alertTree;
    EXPECT_TRUE(Active(alertTree, "House/Floors/reception/Content/Vehicle_Truck/AlertHint/AlertHand"));

    nlohmann::json mission = ReadJson(dir / "tutorial_models_mission.json");
    EXPECT_EQ(mission["Mission"]["selectedScene"]["name"], "Mission_Ambulance_Countryside");
    EXPECT_EQ(mission["Mission"]["recentSceneIds"][0], "ambulance_default");
    // The desert the home screen queued waits for the next mission.
    EXPECT_EQ(mission["Mission"]["suggestedSceneIds"], nlohmann::json::array({"ambulance_desert"})) << mission["Mission"];
    EXPECT_EQ(mission["House"]["state"], "TransitionToMission");
    nlohmann::json prefs = ReadJson(dir / "tutorial_prefs.json");
    nlohmann::json user = nlohmann::json::parse(prefs["BRX_user_state"].get<std::string>());
    std::vector<std::string> markers = user["progressMarker"];
    EXPECT_NE(std::find(markers.begin(), markers.end(), "tuth0f"), markers.end());

    EXPECT_NE(std::find(markers.begin(), markers.end(), "tutm0h"), markers.end());
    EXPECT_FALSE(Active(ReadText(dir / "tutorial_tree_mission.txt"), "MissionCanvas/MissionHomeButton"));

    // The next play, after a restart, goes into the normal house; the zoom-out hint comes at the
    // first zoom-in ever only, and every later mission has its home button.
    for (bool firstZoom : {true, false}) {
        SCOPED_TRACE(firstZoom ? "first zoom-in" : "after a restart");
        auto next = Run("tutorial_next_play.txt");
        ASSERT_EQ(next.status, 0) << next.output;
        EXPECT_EQ(ReadJson(dir / "next_play_models.json")["House"]["state"], "HiddenObject");
        std::string zoomed = ReadText(dir / "next_play_zoomed.txt");
        EXPECT_EQ(Active(zoomed, "HouseCanvas/ZoomOutButton/ZoomOutHint"), firstZoom) << zoomed;
        EXPECT_TRUE(Active(zoomed, "HouseCanvas/ZoomOutButton"));
        EXPECT_TRUE(Active(ReadText(dir / "next_play_mission.txt"), "MissionCanvas/MissionHomeButton"));
    }
    std::string stored = ReadJson(dir / "prefs" / "preferences.json")["BRX_user_state"];
    EXPECT_NE(stored.find("\"tutz0f\""), std::string::npos) << stored;
}

TEST_F(TutorialHouseScriptTest, LeavingByTheHomeButtonKeepsTheTutorialForTheNextPlay) {
    auto run = Run("tutorial_house_leave.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json prefs = ReadJson(dir / "leave_prefs.json");
    std::string user = prefs.contains("BRX_user_state") ? prefs["BRX_user_state"].get<std::string>() : std::string();
    EXPECT_EQ(user.find("tuth0f"), std::string::npos) << user;
}

TEST_F(TutorialHouseScriptTest, ARoomWithoutADrawnItemIsLoggedAndTheTwoItemSetIsNotPrepared) {
    auto run = Run("tutorial_house_start.txt", 59);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[TutorialHiddenObjectMediator::InitializeGame] locationItemsMap[INITIAL_ROOM_ID]=0,"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[TutorialHiddenObjectMediator::InitializeGame] Failed to set up tutorial hidden object game (error)"), std::string::npos);
    nlohmann::json models = ReadJson(dir / "tutorial_start_models.json");
    EXPECT_GT(models["HiddenObjects"]["currentItems"].size(), 2u);

    auto good = Run("tutorial_house_start.txt", 5);
    ASSERT_EQ(good.status, 0) << good.output;
    EXPECT_EQ(good.output.find("Failed to set up tutorial hidden object game"), std::string::npos);
    EXPECT_EQ(ReadJson(dir / "tutorial_start_models.json")["HiddenObjects"]["currentItems"].size(), 2u);
}

}  // namespace
