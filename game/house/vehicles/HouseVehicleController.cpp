/*
 * Builds the debug text from the departure phase and defines that enum's named support.
 */
#include "game/house/vehicles/HouseVehicleController.h"

RH_ENUM_DEFINE_NAMED(HouseVehicleController::Departure, "HouseVehicleController.Departure", HOUSE_VEHICLE_DEPARTURE_VALUES)

std::string HouseVehicleController::DebugText() const { return "departure=" + EnumName(_departure); }
