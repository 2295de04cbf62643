#pragma once

namespace content {

// Registers the mission scenes ("Mission_Ambulance_Countryside", "Mission_Heli_City").
void RegisterMissionScenes();

}  // namespace content
