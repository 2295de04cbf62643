#pragma once
// HouseVehicleController: the common interface of the vehicles parked in the house. The house
// calls SetSkin when it starts and StartVehicle on the vehicle of an accepted alarm;
// `onStarted` tells it that the vehicle has left. The base reports at once and does nothing else.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"

#define HOUSE_VEHICLE_DEPARTURE_VALUES(X) X(Parked, 0) X(Boarding, 1) X(Leaving, 2) X(Gone, 3)

class HouseVehicleController : public engine::Component {
public:
    // How far a departure has come: parked, someone getting in, on its way, reported as gone.
    enum class Departure : int32_t { HOUSE_VEHICLE_DEPARTURE_VALUES(RH_ENUM_VALUE) };

    virtual void PreventIdle() {}
    virtual void CharacterEnters() {}
    virtual void DriverEnters() {}
    virtual void StartVehicle(std::function<void()> onStarted) {
        if (onStarted) onStarted();
    }
    virtual void SetSkin(const CharacterSkinData& /*skinData*/) {}

    Departure departure() const { return _departure; }

    const char* TypeName() const override { return "HouseVehicleController"; }
    // "departure=Leaving".
    std::string DebugText() const override;

protected:
    Departure _departure = Departure::Parked;
};

RH_ENUM_FUNCTIONS(HouseVehicleController::Departure)
