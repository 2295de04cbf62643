// The whole loop on the real game (tests/scripts/whole_loop.txt): a returning player goes from
// the home screen into the house, finds two items, answers the alarm, plays the bike accident to
// its celebration, continues back into the house and goes home. The finds are booked in the
// collections and saved; the mission changes no collection.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Stream buffer iterators copy the file byte for byte, with its spaces and line ends. A file that
// cannot be opened gives an empty string, and json::parse throws on that, so a missing dump fails
// the test that asked for it.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// The game is played once for the whole suite, and both tests only read that run's output and
// files. A test that changed them would disturb the other.
class WholeLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folder. An
        // old folder can still carry the same id, so it is removed before use.
        dir = fs::temp_directory_path() / ("rh-loop-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        // The player's record has to be in place before the game starts. It is a copy, so what the
        // run writes under prefs does not reach the file in the source tree.
        fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
        run = RunGame("--headless --seed 5 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/whole_loop.txt", dir.string());
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }
    // Parses the n-th dump of the run: 0 is the state at the start, 1 the state after the two
    // finds, 2 the state after the return from the mission.
    static json Models(int n) { return json::parse(ReadText(dir / ("loop_models_" + std::to_string(n) + ".json"))); }

    // Static because SetUpTestSuite runs before any test object exists; inline so that the
    // definition can stay in the class.
    static inline fs::path dir;
    static inline RunResult run;
};

TEST_F(WholeLoopTest, TheLoopPlaysFromTheHomeScreenThroughTheHouseAndTheMissionBackHome) {
    // After a failed run the checks below would only repeat that failure, so the test stops here
    // and prints the game's output.
    ASSERT_EQ(run.status, 0) << run.output;
    // file_size throws on a missing file, so a missing shot counts as 0 bytes and fails the size
    // check like one that is too small. EXPECT lets the loop go on and name each bad shot.
    for (const char* shot : {"loop_01_home.png", "loop_02_house.png", "loop_03_find_1.png", "loop_04_find_2.png", "loop_05_alarm.png",
                             "loop_06_ambulance_blinking.png", "loop_07_leaving.png", "loop_08_drive.png", "loop_09_arrived.png",
                             "loop_10_accident.png", "loop_11_cloud.png", "loop_12_celebration.png", "loop_13_house_again.png",
                             "loop_14_home_again.png"})
        EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 20000u) << shot;
    // The steps in their order: each line comes after the one before it.
    size_t at = 0;
    // The find line stands here twice on purpose: the search moves on after each match, so the
    // second entry needs a second find in the output.
    for (const char* line : {"[Driver::FindItem] Found item=", "[Driver::FindItem] Found item=",
                             "[HouseMediator::OnAlertTimerFinished] Triggering alert",
                             "[AlertButtonMediator::OnStartAlert] Showing the alarm button",
                             "[AlertMediator::OnTriggerTouched] Selected vehicle=Truck in room=garage",
                             "[SelectMissionScene::Execute] Selected mission with id=ambulance_default scene=Mission_Ambulance_Countryside",
                             "[MissionMediator::SelectLocation] Selected location id=bike_accident, type=Accident",
                             "[MissionView::OnLocationReached] Target location reached",
                             "[AccidentMissionLocation::OnTouch] Resolving accident id=bike_accident",
                             "[MissionMediator::OnMissionFinished] Mission finished",
                             "[FinishedMissionMediator::OnMissionFinished] Showing the end screen",
                             "[FinishedMissionMediator::OnContinue] Leaving Mission_Ambulance_Countryside for the house",
                             "[HouseMediator::OnRegister] Setting hidden object game timeout"}) {
        // The search starts behind the previous match, so a line that was printed too early counts
        // as missing.
        size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at;
        // One past the match: after a hit at offset 100 the next search starts at 101. Starting at
        // 100 again would let the first find answer for the second.
        at = found + 1;
    }
}

TEST_F(WholeLoopTest, TheFindsAreBookedAndSavedAndTheMissionChangesNoCollection) {
    ASSERT_EQ(run.status, 0) << run.output;
    const json start = Models(0), finds = Models(1), back = Models(2);
    const json history = finds["HiddenObjects"]["itemHistory"];
    ASSERT_EQ(history.size(), 2u);
    // The history runs from the oldest find on: its first entry is the item that was being looked
    // for at the start.
    EXPECT_EQ(history[0], start["HiddenObjects"]["currentItem"]["id"]);
    // With no collection at the start, whatever the later dumps hold was booked during this run.
    EXPECT_TRUE(start["Collections"].empty());
    // Each find is in its room's collection.
    for (const json& id : history) {
        // The id may be in any collection's list; once it is seen, the flag stays true through the
        // remaining items.
        bool booked = false;
        for (const json& c : finds["Collections"])
            for (const json& item : c["collectedItems"]) booked = booked || item == id;
        EXPECT_TRUE(booked) << id;
        // get<std::string>() gives the bare id. Streaming the json value would put quotes around
        // it, and the log line has none.
        EXPECT_NE(run.output.find("[HouseMediator::CurrentItemFound] Item found id=" + id.get<std::string>()), std::string::npos) << id;
    }
    // The mission changes no collection, in the game or in the saved record.
    EXPECT_EQ(back["Collections"], finds["Collections"]);
    // Parsed twice: the preferences file is JSON, and its BRX_user_state field is a text that
    // itself holds JSON.
    const json saved = json::parse(json::parse(ReadText(dir / "loop_prefs.json"))["BRX_user_state"].get<std::string>());
    EXPECT_EQ(saved["collections"], finds["Collections"]);
    json before = finds["UserState"], after = back["UserState"];
    // The marker may differ between the two dumps, so it is taken out of both copies; all other
    // fields of the user state must be equal.
    before.erase("progressMarker");
    after.erase("progressMarker");
    EXPECT_EQ(after, before);
    // The played mission is only the run's bookkeeping; the house is searching again.
    EXPECT_EQ(back["Mission"]["recentSceneIds"], json::array({"ambulance_default"}));
    // The whole array is compared, so a second entry or a repeated one would fail as well.
    EXPECT_EQ(back["Mission"]["recentLocationIds"], json::array({"bike_accident"}));
    EXPECT_EQ(back["House"]["state"], "HiddenObject");
    EXPECT_TRUE(back["HiddenObjects"]["currentItem"].is_object());
}

// In each script the last line is the one refused, and the message counts lines from 1: find-item
// is the fifth line of the first script, hence run.txt:5.
TEST(HouseCommandsTest, ACommandTheGameCannotFollowEndsTheScriptWithItsLine) {
    struct Case { const char* script; const char* message; };
    // The cases fail for different reasons: the first is still on the home screen, the second is
    // in the house while no alarm rings, and the third names an unknown vehicle. The third never
    // reaches the house, yet the message is about the vehicle.
    const Case cases[] = {
        {"wait 0.3\ntap SkipButton\nwait 1.5\nexpect-scene 04_Home\nfind-item\n", "run.txt:5: find-item needs the house"},
        {"wait 0.3\ntap SkipButton\nwait 1.5\ntap PlayButton\nwait 2.5\nexpect-scene 05_House\nanswer-alarm Truck\n",
         "run.txt:7: answer-alarm: no alarm rings (the alarm button is not shown)"},
        {"wait 0.3\nanswer-alarm Bicycle\n", "run.txt:2: answer-alarm: unknown vehicle 'Bicycle'"},
    };
    // This needs a prefix of its own, because the process id is the same as in the suite above.
    fs::path dir = fs::temp_directory_path() / ("rh-house-commands-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case starts with an empty folder and a new copy of the preferences, so nothing
        // saved by one run reaches the next.
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(dir / "run.txt") << c.script;
        auto result = RunGame("--headless --prefs-dir prefs --script run.txt", dir.string());
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        // No alarm was answered: nothing left the house.
        EXPECT_EQ(result.output.find("Launching mission vehicle"), std::string::npos);
    }
    fs::remove_all(dir);
}

}  // namespace
