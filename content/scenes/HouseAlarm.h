#pragma once
// The alarm of the house "05_House": a beacon and a touch area on each launchable vehicle, and
// the alarm button in the house's interface. Positions, sizes and pictures come from
// data/scenes/05_House_Alarm.json.

namespace engine {
class Scene;
}

namespace content {

// Adds the alarm points and the alarm button to the built house scene.
void BuildHouseAlarm(engine::Scene& scene);

}  // namespace content
