#pragma once
// MissionLocationData: a destination of a mission: its id, the kind of action there and free
// options of the scene.

#include <map>
#include <string>

#include "game/core/MissionTypeId.h"

struct MissionLocationData {
    std::string id;
    MissionTypeId type = MissionTypeId::None;
    std::map<std::string, std::string> options;
};
