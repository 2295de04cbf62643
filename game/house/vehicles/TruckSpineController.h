#pragma once
// TruckSpineController: the truck's animations by state on track 0. With a skeleton (the house's
// ambulance, rigs/vehicle_truck) it plays the state's animation on it. The missions' ambulance is
// drawn as parts on physical wheels (body, siren lights), so there each animation moves the parts
// with tweens: "drive-regular" rocks the body gently, "drive-fast" rocks it quicker and flashes the
// siren, "stand-driver" dips the nose once as the truck brakes and settles.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

class TruckSpineController : public engine::Component {
public:
#define TRUCK_SPINE_STATE_VALUES(X)                                                          \
    X(None, 0) X(DriveWithWheels, 1) X(DriveNormal, 2) X(DriveFast, 3) X(IdleOpen, 4) X(HopIn, 5) \
    X(HopInBig, 6) X(StopHard, 7) X(HopOff, 8) X(HopOffBoss, 9) X(StandDriver, 10) X(WaitDriver, 11)
    enum class State : int32_t { TRUCK_SPINE_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    // The animation a state plays ("" for None) and whether it loops.
    static const char* AnimationName(State state);
    static bool Loops(State state);

    // The truck's skeleton; when set, the states play on it and the parts below are not used.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The truck's body on its axles: rocked while driving, dipped when braking.
    engine::Ref<engine::Object> body;
    // The blue lights on the roof, flashing while the siren runs.
    engine::Ref<engine::Object> sirenLights;

    State state() const { return _state; }
    // The animation playing on track 0 ("" when none).
    const std::string& currentAnimation() const { return _animation; }
    // Replaces what plays on track 0 by the state's animation; None leaves a skeleton as it is.
    void SetState(State state);
    // Re-initialises the skeleton: back to its setup look, nothing playing, still mirrored.
    void SetSkin(const CharacterSkinData& skinData);

    // "state=DriveFast animation=drive-fast".
    std::string DebugText() const override;
    const char* TypeName() const override { return "TruckSpineController"; }

private:
    void KillAnimation();
    void AnimateParts(State state);

    State _state = State::None;
    std::string _animation;
    engine::Tween _bodyTween;
    engine::Tween _sirenTween;
};

RH_ENUM_FUNCTIONS(TruckSpineController::State)
