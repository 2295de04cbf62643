#pragma once
// TruckSpineController: plays the ambulance's skeleton by state on track 0: driving, standing
// with the rear door open, someone hopping in or off.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class SkeletonAnimation;
}

#define TRUCK_SPINE_STATE_VALUES(X)                                                                                      \
    X(None, 0) X(DriveWithWheels, 1) X(DriveNormal, 2) X(DriveFast, 3) X(IdleOpen, 4) X(HopIn, 5) X(HopInBig, 6) X(StopHard, 7) \
    X(HopOff, 8) X(HopOffBoss, 9) X(StandDriver, 10) X(WaitDriver, 11)

class TruckSpineController : public engine::Component {
public:
    enum class State : int32_t { TRUCK_SPINE_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    // The ambulance's skeleton (rigs/vehicle_truck).
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // Replaces what plays on track 0 with the state's animation; None leaves the track alone.
    void SetState(State state);
    // Re-initialises the skeleton: back to its setup look, nothing playing.
    void SetSkin(const CharacterSkinData& skinData);

    State state() const { return _state; }
    // The animation a state plays ("" for None), and whether it loops.
    static const char* AnimationOf(State state);
    static bool Loops(State state);

    const char* TypeName() const override { return "TruckSpineController"; }
    // "state=DriveWithWheels".
    std::string DebugText() const override;

private:
    State _state = State::None;
};

RH_ENUM_FUNCTIONS(TruckSpineController::State)
