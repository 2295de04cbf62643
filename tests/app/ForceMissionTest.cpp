// The driver's force-mission command on the real game: the forced mission scene and destination
// are played whatever the alarm's vehicle, an id that names nothing is a warning and the normal
// choice stands, and "off" brings the normal choice back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Into the house as a returning player, then `force` lines, then an accepted helicopter alarm
// and the mission's drive to its destination.
std::string Script(const std::vector<std::string>& force) {
    std::string script = "wait 0.3\ntap SkipButton\nwait 1.5\ntap PlayButton\nwait 2.5\nexpect-scene 05_House\n";
    for (const std::string& line : force) script += line + "\n";
    script += "launch-vehicle Helicopter\nwait 8\nwait 25\nexpect-log [MissionView::OnLocationReached] Target location reached\nquit\n";
    return script;
}

struct Case {
    const char* name;
    std::vector<std::string> force;
    std::vector<std::string> logged;     // lines (parts of lines) that must be logged
    std::vector<std::string> notLogged;  // and those that must not
};

TEST(ForceMissionTest, TheForcedSceneAndDestinationArePlayedAndUnknownIdsFallBackToTheNormalChoice) {
    const Case cases[] = {
        // The countryside is no helicopter's scene: forced, it is played all the same.
        {"forced", {"force-mission ambulance_default:cat_in_tree"},
         {"[Driver::ForceMission] Forcing mission scene=ambulance_default location=cat_in_tree",
          "[SelectMissionScene::Execute] Forced mission id=ambulance_default (warning)",
          "[SelectMissionScene::Execute] Selected mission with id=ambulance_default scene=Mission_Ambulance_Countryside",
          "[MissionMediator::SelectLocation] Selected location id=cat_in_tree, type=RescueCat",
          "[MissionLocation::OnCollision] Reached location id=cat_in_tree"},
         {"the normal choice stands"}},
        {"unknown ids", {"force-mission no_such_mission:nowhere"},
         {"[SelectMissionScene::Execute] Forced mission id=no_such_mission has no built scene; the normal choice stands (warning)",
          "[SelectMissionScene::Execute] Selected mission with id=heli_city scene=Mission_Heli_City",
          "[MissionMediator::SelectLocation] Forced location id=nowhere is not in this scene; the normal choice stands (warning)"},
         {"Selected mission with id=ambulance_default"}},
        {"off", {"force-mission ambulance_default:bike_accident", "force-mission off"},
         {"[Driver::ForceMission] Back to the normal mission choice",
          "[SelectMissionScene::Execute] Selected mission with id=heli_city scene=Mission_Heli_City"},
         {"Forced mission", "Forced location"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fs::temp_directory_path() / ("rh-force-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        // Past the house tutorial and the desert's one-time suggestion: a helicopter alarm has the
        // one helicopter scene as its normal choice.
        nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f", "dmp01"}}};
        std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();
        std::ofstream(dir / "force.txt") << Script(c.force);
        auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script force.txt", dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        for (const std::string& line : c.logged) EXPECT_NE(run.output.find(line), std::string::npos) << line;
        for (const std::string& line : c.notLogged) EXPECT_EQ(run.output.find(line), std::string::npos) << line;
        fs::remove_all(dir);
    }
}

TEST(ForceMissionTest, ABadArgumentEndsTheScriptWithItsLine) {
    fs::path dir = fs::temp_directory_path() / ("rh-force-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "wait 0.3\nforce-mission heli_city:\n";
    auto run = RunGame("--headless --prefs-dir prefs --script bad.txt", dir.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("bad.txt:2: force-mission needs SCENE_ID, SCENE_ID:LOCATION_ID or off, got 'heli_city:'"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
