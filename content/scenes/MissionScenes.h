#pragma once

namespace content {

// Registers the mission scenes ("Mission_Ambulance_Countryside", "Mission_Ambulance_Desert",
// "Mission_Heli_City").
void RegisterMissionScenes();

}  // namespace content
