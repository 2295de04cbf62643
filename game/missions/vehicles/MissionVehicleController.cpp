/*
 * Supplies the definitions behind the enum functions the header declares for `Speed`.
 */
#include "game/missions/vehicles/MissionVehicleController.h"

RH_ENUM_DEFINE_NAMED(MissionVehicleController::Speed, "MissionVehicleController.Speed", MISSION_VEHICLE_SPEED_VALUES)
