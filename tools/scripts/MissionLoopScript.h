#pragma once
// Driver scripts of whole missions, for the alarm-to-house test and the loop benchmark: the way
// into the house, and from the house's alarm through a forced mission and its action back into
// the house. The actions come from tests/scripts/mission_actions.json, one destination a line:
//   {"scene": "ambulance_default", "location": "bike_accident",
//    "action": ["wait 5.5", "tap AccidentTapArea", "wait 1.5"], "logged": ["[AccidentMissionLocation::OnTouch] ..."]}
// "action" plays from the arrival on and ends before the end screen has been up for 10 s;
// "logged" lists the lines the action writes.

#include <string>
#include <vector>

namespace tools {

struct MissionAction {
    std::string sceneId;     // the mission scene id ("heli_city")
    std::string locationId;  // the destination id ("rooftop_fire")
    std::string vehicle;     // the scene's vehicle from the configuration ("Helicopter")
    std::vector<std::string> action;  // script lines from the arrival on
    std::vector<std::string> logged;  // lines (or parts of lines) the action logs
};

// How the alarm comes: at once (the timer fast-forwarded by ALERT_START_ALERT) or when the
// house's own timer runs out (90 to 150 s with the shipped configuration).
enum class AlarmStart { Now, Timer };

// Reads the destinations under `sourceDir`, each with its scene's vehicle; empty with `error`
// set when a file is missing or a row is bad.
std::vector<MissionAction> LoadMissionActions(const std::string& sourceDir, std::string& error);

// From the first frame of a run to the house, for a player past the house tutorial.
std::string IntoHouseScript();

// From the house to the house again: the mission forced, the alarm answered by taps on the
// alarm button and the blinking vehicle, the drive, the action, a screenshot `actionShot` right
// after it (none when empty), the celebration's continue button and the house's arrival.
std::string AlarmToHouseScript(const MissionAction& mission, AlarmStart alarm, const std::string& actionShot);

}  // namespace tools
