// Every mission scene and destination, from the alarm in the house to the house again, on the
// real game: the mission is forced with force-mission, the alarm is started at once (as its
// timer would) and answered by taps on the alarm button and the blinking vehicle; the mission
// drives to its destination, the destination's action is played, the celebration's continue
// button leads back into "05_House". A screenshot of each action lands in
// out/alarm_to_house/<scene>_<destination>/ under the test's working folder.
//
// The destinations are the rows of tests/scripts/mission_actions.json, one a line: the mission
// scene id, the destination id, the script lines of the action from the arrival on, and the
// log lines the action must write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/SourceDir.h"
#include "MissionLoopScript.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(AlarmToHouseTest, EveryDestinationPlaysFromTheAlarmThroughItsActionBackIntoTheHouse) {
    std::string error;
    const std::vector<tools::MissionAction> missions = tools::LoadMissionActions(SourceDir(), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(missions.empty());
    const fs::path out = fs::current_path() / "out" / "alarm_to_house";
    for (const tools::MissionAction& mission : missions) {
        const std::string name = mission.sceneId + "_" + mission.locationId;
        SCOPED_TRACE(name);
        const fs::path dir = out / name;
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
        std::ofstream(dir / "alarm_to_house.txt")
            << tools::IntoHouseScript() << tools::AlarmToHouseScript(mission, tools::AlarmStart::Now, "action.png")
            << "screenshot house.png\nquit\n";
        auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script alarm_to_house.txt", dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        for (const std::string& line : mission.logged) EXPECT_NE(run.output.find(line), std::string::npos) << line;
        // The mission ends as every mission does, after the arrival, and the house takes over again.
        const size_t arrival = run.output.find("[MissionView::OnLocationReached] Target location reached");
        for (const char* line : {"[MissionMediator::OnMissionFinished] Mission finished", "[FinishedMissionMediator::OnMissionFinished] Showing the end screen"})
            EXPECT_NE(run.output.find(line, arrival), std::string::npos) << line;
        EXPECT_EQ(run.output.find("Unhandled exception"), std::string::npos) << run.output;
        for (const char* shot : {"action.png", "house.png"}) EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 20000u) << shot;
    }
}

}  // namespace
