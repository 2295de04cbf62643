/*
 * Feeds RH_ENUM_DEFINE the list the header declares from, so a new vehicle is entered once.
 */
#include "game/core/MissionVehicleId.h"

RH_ENUM_DEFINE(MissionVehicleId, MISSION_VEHICLE_ID_VALUES)
