#pragma once
// HouseHelicopterController: the helicopter on the roof. Its pilot hops in, the rotor speeds
// up, it lifts to `heliUp`, flies out to `heliOut` and reports 5.5 s after the start.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/house/vehicles/HouseVehicleController.h"

namespace engine {
class Object;
}
class CharacterMovementPosition;
class DriverCharacterController;
class HeliSpineController;
class VehicleIdleTouchDecoration;

class HouseHelicopterController : public HouseVehicleController {
public:
    // Seconds of the rotor spinning up, of the lift and of the flight out.
    static constexpr float SPIN_UP = 2.0f;
    static constexpr float LIFT = 1.5f;
    static constexpr float FLY_OUT = 2.0f;
    // Seconds of the pilot's hop into the cabin; the rotor starts when he is in.
    static constexpr float BOARDING_DURATION = 0.5f;

    // Plays the helicopter's skeleton by state.
    engine::Ref<HeliSpineController> spineController;
    // The moving helicopter.
    engine::Ref<engine::Object> container;
    // Where it lifts to, and where it flies out of view.
    engine::Ref<CharacterMovementPosition> heliUp;
    engine::Ref<CharacterMovementPosition> heliOut;
    // The parked helicopter's answer to taps, locked when it leaves (may be absent).
    engine::Ref<VehicleIdleTouchDecoration> idleTouchDecoration;
    // The pilot who gets in first, and the point in the cabin he hops to (may be absent).
    engine::Ref<DriverCharacterController> driver;
    engine::Ref<engine::Object> driverSeat;

    void PreventIdle() override;
    void CharacterEnters() override;
    void DriverEnters() override;
    void StartVehicle(std::function<void()> onStarted) override;
    const char* TypeName() const override { return "HouseHelicopterController"; }

private:
    engine::Sequence _flight;
};
