/*
 * Builds the text scripts that play a mission from the house and back to it, one command per line.
 * LoadMissionActions joins two JSON files by scene id, and AlarmToHouseScript turns one of the
 * resulting missions into script text. IntoHouseScript covers the way from the start to scene
 * 05_House. Nothing is run here: the functions only return data and text. Load errors come back in
 * a string that the caller must pass in empty, since text already in it counts as a failure.
 */
#include "MissionLoopScript.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tools {

namespace {

nlohmann::json ReadJson(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return nullptr;
    }
    // With exceptions turned off, bad JSON gives a discarded value and a missing file gives null,
    // so callers must look at error before using the result.
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded()) error = path + " is no JSON";
    return json;
}

}  // namespace

std::vector<MissionAction> LoadMissionActions(const std::string& sourceDir, std::string& error) {
    // Both files are read before the check, so if both fail the message about the second replaces
    // the first.
    nlohmann::json scenes = ReadJson(sourceDir + "/data/config/mission_scenes.json", error);
    nlohmann::json rows = ReadJson(sourceDir + "/tests/scripts/mission_actions.json", error);
    if (!error.empty()) return {};
    std::vector<MissionAction> out;
    for (const nlohmann::json& row : rows) {
        MissionAction mission;
        mission.sceneId = row.value("scene", "");
        mission.locationId = row.value("location", "");
        // The search does not stop at a match, so if an id occurs twice the last entry decides the
        // vehicle.
        for (const nlohmann::json& scene : scenes)
            if (scene.value("id", "") == mission.sceneId) mission.vehicle = scene.value("vehicle", "");
        // One unusable row rejects the whole list, including missions already collected, so a
        // caller never gets a partial result.
        if (mission.locationId.empty() || mission.vehicle.empty()) {
            error = "mission_actions.json: no configured mission scene '" + mission.sceneId + "' or no location in " + row.dump();
            return {};
        }
        // A missing key gives an empty list, and the script then has no action lines for this
        // mission.
        mission.action = row.value("action", std::vector<std::string>{});
        mission.logged = row.value("logged", std::vector<std::string>{});
        out.push_back(std::move(mission));
    }
    return out;
}

std::string IntoHouseScript() { return "wait 0.3\ntap SkipButton\nwait 1.5\ntap PlayButton\nwait 2.5\nexpect-scene 05_House\n"; }

std::string AlarmToHouseScript(const MissionAction& mission, AlarmStart alarm, const std::string& actionShot) {
    std::ostringstream s;
    s << "force-mission " << mission.sceneId << ":" << mission.locationId << "\n";
    // Now raises the alert from the script; otherwise the script waits until the game itself shows
    // the alarm button.
    if (alarm == AlarmStart::Now) s << "dispatch ALERT_START_ALERT\nwait 1\n";
    else s << "wait-log 200 [AlertButtonMediator::OnStartAlert] Showing the alarm button\nwait 1\n";
    // These texts have to match the program's log to the letter, including the space after the
    // mission id and the comma after the location id, so a reworded log message must be changed
    // here too.
    s << "expect-log [AlertMediator::OnStartAlert] Alarm point of vehicle=" << mission.vehicle << "\n";
    // The child follows the alarm button to the blinking vehicle and touches it.
    s << "answer-alarm " << mission.vehicle << "\n"
      << "expect-log [AlertMediator::OnTriggerTouched] Selected vehicle=" << mission.vehicle << "\n"
      << "wait-log 15 [MissionMediator::InitializeTimer] Starting timer\n"
      << "expect-log [SelectMissionScene::Execute] Selected mission with id=" << mission.sceneId << " \n"
      << "expect-log [MissionMediator::SelectLocation] Selected location id=" << mission.locationId << ",\n"
      << "wait-log 60 [MissionView::OnLocationReached] Target location reached\n";
    // The lines are inserted unchanged once the target location is reached, so each must be a
    // complete script command.
    for (const std::string& line : mission.action) s << line << "\n";
    // The picture is taken after the action and before ContinueButton is tapped, while the mission
    // is still open; an empty name leaves it out.
    if (!actionShot.empty()) s << "screenshot " << actionShot << "\n";
    // The script ends in 05_House, where IntoHouseScript also ends, so another mission can follow.
    s << "wait-object 60 ContinueButton\nwait 4.2\ntap ContinueButton\n"
      << "expect-log [FinishedMissionMediator::OnContinue] Leaving\n"
      << "wait-log 10 [UITransitionMediator::Hide] Hiding UI transition\n"
      << "wait 2.5\nexpect-scene 05_House\n";
    return s.str();
}

}  // namespace tools
