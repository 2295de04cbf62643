// Every mission scene and destination, from the alarm in the house to the house again, on the
// real game: the mission is forced with force-mission, the alarm is started at once (as its
// timer would) and answered by taps on the alarm button and the blinking vehicle; the mission
// drives to its destination, the row's action is played, the celebration's continue button
// leads back into "05_House". A screenshot of each action lands in out/alarm_to_house/ under
// the test's working folder.
//
// Adding a destination is one row: the mission scene id, the destination id, the script lines
// that play its action from the arrival on (';' between lines; they end before the end screen
// has been up for 10 s, and the screenshot is taken right after them), and the log lines the
// action must write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

struct Row {
    const char* sceneId;
    const char* locationId;
    const char* action;                // script lines from the arrival on, ';' between them
    std::vector<std::string> logged;  // lines (or parts of lines) the action logs
};

const Row ROWS[] = {
    {"ambulance_default", "cat_in_tree", "wait 4.5", {"[CatRescueMissionLocation::Rescue] Rescuing the cat id=cat_in_tree", "[CatRescueMissionLocation::Rescue] The cat is down id=cat_in_tree"}},
    {"ambulance_default", "bike_accident", "wait 5.5; tap AccidentTapArea; wait 1.5", {"[AccidentMissionLocation::OnTouch] Resolving accident id=bike_accident"}},
    {"heli_city", "rooftop_fire", "wait 2.5", {}},
    {"heli_city", "park_tree_fire", "wait 2.5", {}},
};

// The alarm button leads to the blinking vehicles in this order.
const char* const ALARM_ORDER[] = {"Truck", "Helicopter", "Boat"};

// The vehicle of a mission scene id, from the shipped configuration.
std::string VehicleOf(const std::string& sceneId) {
    std::ifstream file(SourceDir() + "/data/config/mission_scenes.json");
    for (const auto& scene : nlohmann::json::parse(file))
        if (scene["id"] == sceneId) return scene["vehicle"];
    return {};
}

std::string Script(const Row& row, const std::string& vehicle) {
    std::ostringstream s;
    s << "wait 0.3\ntap SkipButton\nwait 1.5\ntap PlayButton\nwait 2.5\nexpect-scene 05_House\n"
      << "force-mission " << row.sceneId << ":" << row.locationId << "\n"
      // The alarm timer runs out at once; the child follows the alarm button to the vehicle.
      << "dispatch ALERT_START_ALERT\nwait 1\n"
      << "expect-log [AlertMediator::OnStartAlert] Alarm point of vehicle=" << vehicle << "\n";
    for (const char* v : ALARM_ORDER) {
        s << "tap AlarmButton\nwait 1.5\n";
        if (vehicle == v) break;
    }
    s << "tap AlarmPoint_" << vehicle << "\n"
      << "expect-log [AlertMediator::OnTriggerTouched] Selected vehicle=" << vehicle << "\n"
      << "wait-log 15 [MissionMediator::InitializeTimer] Starting timer\n"
      << "expect-log [SelectMissionScene::Execute] Selected mission with id=" << row.sceneId << " \n"
      << "expect-log [MissionMediator::SelectLocation] Selected location id=" << row.locationId << ",\n"
      << "wait-log 60 [MissionView::OnLocationReached] Target location reached\n";
    std::istringstream action(row.action);
    for (std::string line; std::getline(action, line, ';');) s << line << "\n";
    s << "screenshot action.png\n"
      << "wait-object 60 ContinueButton\nwait 4.2\ntap ContinueButton\n"
      << "expect-log [FinishedMissionMediator::OnContinue] Leaving\n"
      << "wait-log 10 [UITransitionMediator::Hide] Hiding UI transition\n"
      << "expect-scene 05_House\nwait 2.5\nscreenshot house.png\nquit\n";
    return s.str();
}

TEST(AlarmToHouseTest, EveryDestinationPlaysFromTheAlarmThroughItsActionBackIntoTheHouse) {
    const fs::path out = fs::current_path() / "out" / "alarm_to_house";
    for (const Row& row : ROWS) {
        const std::string name = std::string(row.sceneId) + "_" + row.locationId;
        SCOPED_TRACE(name);
        const std::string vehicle = VehicleOf(row.sceneId);
        ASSERT_FALSE(vehicle.empty()) << "no configured mission scene " << row.sceneId;
        const fs::path dir = out / name;
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
        std::ofstream(dir / "alarm_to_house.txt") << Script(row, vehicle);
        auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script alarm_to_house.txt", dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        for (const std::string& line : row.logged) EXPECT_NE(run.output.find(line), std::string::npos) << line;
        // The mission ends as every mission does, and the house takes over again.
        for (const char* line : {"[MissionMediator::OnMissionFinished] Mission finished", "[FinishedMissionMediator::OnMissionFinished] Showing the end screen"})
            EXPECT_NE(run.output.find(line, run.output.find("Target location reached")), std::string::npos) << line;
        EXPECT_EQ(run.output.find("Unhandled exception"), std::string::npos) << run.output;
        for (const char* shot : {"action.png", "house.png"}) EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 20000u) << shot;
    }
}

}  // namespace
