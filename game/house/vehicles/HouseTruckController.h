#pragma once
// HouseTruckController: the ambulance in the garage. Its driver hops into the cab while the
// hall's roll-up door opens; then it drives out of the hall to the left, speeding up. The house
// may leave 4 s after the start while the truck is still on its way.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/vehicles/HouseVehicleController.h"

namespace engine {
class Object;
}
class DriverCharacterController;
class TruckDoorDecoration;
class TruckSpineController;
class VehicleIdleTouchDecoration;

class HouseTruckController : public HouseVehicleController {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;
    // Seconds of the drive out.
    static constexpr float MOVEMENT_DURATION = 5.0f;
    // Seconds of the driver's hop into the cab, while the door rolls up, before the truck moves.
    static constexpr float BOARDING_DURATION = 0.5f;
    // Seconds from the start until the house may leave (two waits of 2 s).
    static constexpr float REPORT_WAIT = 2.0f;

    // The moving truck.
    engine::Ref<engine::Object> truckContainer;
    // A point beyond the screen edge the truck drives to.
    engine::Ref<engine::Object> offScreenPosition;
    // Plays the truck's skeleton by state.
    engine::Ref<TruckSpineController> spineController;
    // The parked truck's answer to taps, locked when it leaves (may be absent).
    engine::Ref<VehicleIdleTouchDecoration> idleTouchDecoration;
    // The driver who gets in first, and the point in the cab he hops to (may be absent).
    engine::Ref<DriverCharacterController> driver;
    engine::Ref<engine::Object> driverSeat;
    // The hall's roll-up door, opened before the truck moves (may be absent).
    engine::Ref<TruckDoorDecoration> door;

    void PreventIdle() override;
    void CharacterEnters() override;
    void DriverEnters() override;
    void StartVehicle(std::function<void()> onStarted) override;
    void SetSkin(const CharacterSkinData& skinData) override;
    const char* TypeName() const override { return "HouseTruckController"; }

private:
    engine::Routine DriveOut();
    engine::Routine ReportStarted(std::function<void()> onStarted);
};
