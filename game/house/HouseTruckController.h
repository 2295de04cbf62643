#pragma once
// HouseTruckController: the ambulance in the garage. It drives out of the hall to the left,
// speeding up; the house may leave 4 s after the start while the truck is still on its way.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/HouseVehicleController.h"

namespace engine {
class Object;
}

class HouseTruckController : public HouseVehicleController {
public:
    // Seconds of the drive out.
    static constexpr float MOVEMENT_DURATION = 5.0f;

    // The moving truck.
    engine::Ref<engine::Object> truckContainer;
    // A point beyond the screen edge the truck drives to.
    engine::Ref<engine::Object> offScreenPosition;

    void StartVehicle(std::function<void()> onStarted) override;
    const char* TypeName() const override { return "HouseTruckController"; }

private:
    engine::Routine ReportStarted(std::function<void()> onStarted);
};
