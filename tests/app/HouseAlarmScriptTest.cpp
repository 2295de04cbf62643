// The alarm script plays through on the real game with the shipped configuration: the alarm
// comes within the drawn delay, the alarm button leads to both blinking vehicles, the tree shows
// each alarm point's state and the models the vehicle the child chose first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Plays the alarm script once for a prepared player and then checks what the run left behind:
// pictures, a tree dump, a models dump and the log. The exit status is asserted first, because the
// files mean nothing if the script stopped early. The two dumps hold different moments: in the
// tree both vehicles still wait to be chosen, in the models the helicopter has been chosen and the
// house is on its way to the mission.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// The search moves on by one character after a match, so overlapping matches count too: "aa"
// occurs twice in "aaa", at 0 and at 1.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(HouseAlarmScriptTest, TheAlarmScriptPicksTheHelicopterAndShowsThePointsStates) {
    fs::path dir = fs::temp_directory_path() / ("rh-alarm-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f"}}};
    // The player record is dumped to text and stored as a string value, so the file holds JSON
    // within JSON and needs both dumps. The stream closes with this statement, before the game
    // starts.
    std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();

    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/house_alarm.txt", dir.string());
    // A failed assertion leaves the test here, so the folder with its pictures and dumps stays
    // behind.
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"alarm_overview.png", "alarm_garage.png", "alarm_helipad.png", "alarm_helicopter.png"})
        EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;

    std::string tree = ReadText(dir / "alarm_tree.txt");
    EXPECT_NE(tree.find("AlarmPoint_Truck active=True self=True components=[AlertView] text=\"vehicle=Truck room=garage state=ReadyToTriggerMission\""),
              std::string::npos) << tree;
    EXPECT_NE(tree.find("AlarmPoint_Helicopter active=True self=True components=[AlertView] text=\"vehicle=Helicopter room=helipad state=ReadyToTriggerMission\""),
              std::string::npos);
    EXPECT_NE(tree.find("HouseCanvas/Alarm active=True self=True components=[engine::RectTransform, AlertButtonView] text=\"button=Shown\""),
              std::string::npos);
    EXPECT_NE(tree.find("AlarmPoint_Truck/Trigger active=True"), std::string::npos);

    nlohmann::json models = nlohmann::json::parse(ReadText(dir / "alarm_models.json"));
    EXPECT_EQ(models["Mission"]["selectedVehicle"], "Helicopter");
    EXPECT_EQ(models["House"]["state"], "TransitionToMission");
    // Exact counts, because a second launch or a second alert for the same alarm would be as wrong
    // as none.
    EXPECT_EQ(Occurrences(run.output, "[HouseMediator::OnHouseStateUpdated] Launching mission vehicle"), 1u);
    EXPECT_EQ(Occurrences(run.output, "[AudioServiceComponent] Found clip for id=StationAlert"), 1u);
    EXPECT_NE(run.output.find("[AudioServiceComponent] Starting loop id=HelicopterAlarm"), std::string::npos);
    EXPECT_EQ(run.output.find("Could not find audio clip"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
