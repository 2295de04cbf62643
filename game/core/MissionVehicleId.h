#pragma once
// The vehicle that goes out on a mission.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define MISSION_VEHICLE_ID_VALUES(X)                   \
    X(None, 0) X(Truck, 1) X(Helicopter, 2) X(Boat, 3)

RH_ENUM_DECLARE(MissionVehicleId, int32_t, MISSION_VEHICLE_ID_VALUES)
