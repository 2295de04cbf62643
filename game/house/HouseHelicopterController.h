#pragma once
// HouseHelicopterController: the helicopter on the roof. Its rotor speeds up, it lifts to
// `heliUp`, flies out to `heliOut` and reports 5.5 s after the start.

#include "engine/core/Ref.h"
#include "game/house/HouseVehicleController.h"

namespace engine {
class Object;
}

class HouseHelicopterController : public HouseVehicleController {
public:
    // The moving helicopter.
    engine::Ref<engine::Object> container;
    // Where it lifts to, and where it flies out of view.
    engine::Ref<engine::Object> heliUp;
    engine::Ref<engine::Object> heliOut;
    // The rotor, turned faster while it starts (may be absent).
    engine::Ref<engine::Object> rotor;

    void StartVehicle(std::function<void()> onStarted) override;
    const char* TypeName() const override { return "HouseHelicopterController"; }
};
