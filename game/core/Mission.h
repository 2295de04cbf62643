#pragma once
// Mission: the run-time record of the coming mission: the vehicle of the accepted alarm, the
// chosen scene and the bookkeeping of what was played. Not saved; the lists start empty.

#include <string>
#include <vector>

#include "game/core/Configuration.h"
#include "game/core/MissionLocationData.h"
#include "game/core/MissionTypeId.h"
#include "game/core/MissionVehicleId.h"

class Mission {
public:
    // Vehicle of the accepted alarm.
    MissionVehicleId selectedVehicle = MissionVehicleId::None;
    // The scene of the coming mission; an empty record until one is chosen.
    Configuration::Mission::MissionScene selectedScene;
    // Scenes already played in the current cycle.
    std::vector<std::string> recentSceneIds;
    // Scene ids to play next, first in first out.
    std::vector<std::string> suggestedSceneIds;
    // Locations already played in the current cycle.
    std::vector<MissionLocationData> recentLocations;
    // Type of the last location played.
    MissionTypeId lastMissionType = MissionTypeId::None;

    // The ids of recentLocations.
    std::vector<std::string> recentLocationIds() const;
};
