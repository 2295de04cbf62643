#pragma once
// The vehicle that goes out on a mission.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class MissionVehicleId : int32_t {
    None = 0,
    Truck = 1,
    Helicopter = 2,
    Boat = 3,
};

const EnumInfo& EnumInfoOf(MissionVehicleId);
std::string EnumName(MissionVehicleId value);
