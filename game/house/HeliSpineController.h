#pragma once
// HeliSpineController: plays the helicopter's skeleton by state on track 0: standing, the pilot
// hopping in, the rotor starting, flying and landing.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class SkeletonAnimation;
}

#define HELI_SPINE_STATE_VALUES(X) \
    X(None, 0) X(Fly, 1) X(HopIn, 2) X(HopInPilot, 3) X(Stand, 4) X(StandPilot, 5) X(Start, 6) X(Land, 7)

class HeliSpineController : public engine::Component {
public:
    enum class State : int32_t { HELI_SPINE_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    // The helicopter's skeleton (rigs/vehicle_helicopter).
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // Replaces what plays on track 0 with the state's animation, and queues what follows it
    // ("fly" after "start", "stand-pilot" after "landing"); None leaves the track alone.
    void SetState(State state);
    // The helicopter has one look.
    void SetSkin(const CharacterSkinData& /*skinData*/) {}

    State state() const { return _state; }

    const char* TypeName() const override { return "HeliSpineController"; }
    // "state=Start".
    std::string DebugText() const override;

private:
    State _state = State::None;
};

RH_ENUM_FUNCTIONS(HeliSpineController::State)
