#pragma once
// HouseVehicleController: the common interface of the vehicles parked in the house. The house
// calls SetSkin when it starts and StartVehicle on the vehicle of an accepted alarm;
// `onStarted` tells it that the vehicle has left. The base reports at once and does nothing else.

#include <functional>

#include "engine/core/Component.h"
#include "game/core/CharacterSkinData.h"

class HouseVehicleController : public engine::Component {
public:
    virtual void PreventIdle() {}
    virtual void CharacterEnters() {}
    virtual void DriverEnters() {}
    virtual void StartVehicle(std::function<void()> onStarted) {
        if (onStarted) onStarted();
    }
    virtual void SetSkin(const CharacterSkinData& /*skinData*/) {}

    const char* TypeName() const override { return "HouseVehicleController"; }
};
