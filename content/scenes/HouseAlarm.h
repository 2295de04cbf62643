#pragma once
// The alarm of the house "05_House": a beacon and a touch area on each launchable vehicle, and
// the alarm button in the house's interface. Positions, sizes and pictures come from
// data/scenes/05_House_Alarm.json.

#include <map>
#include <string>

namespace engine {
class Scene;
}

namespace content {

// Adds the alarm points and the alarm button to the built house scene.
// `carriers` moves a vehicle's point onto another object; a point whose object is missing is
// skipped silently when `carriers` is not empty (a smaller house).
void BuildHouseAlarm(engine::Scene& scene, const std::map<std::string, std::string>& carriers = {});

}  // namespace content
