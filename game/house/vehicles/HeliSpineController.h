#pragma once
// HeliSpineController: the helicopter's animations by state on track 0, with what follows them
// queued ("fly" after "start", "stand-pilot" after "landing"). With a skeleton (the house's
// helicopter, rigs/vehicle_helicopter) it plays them on it. The missions' helicopter is drawn as
// parts (body, rotor), so there each animation moves the parts with tweens: the rotor is
// squashed back and forth to spin, fast in "fly" and "start", slowing down in "landing" and
// idling in "stand-pilot"; queued entries follow when the one before completes.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

class HeliSpineController : public engine::Component {
public:
#define HELI_SPINE_STATE_VALUES(X) \
    X(None, 0) X(Fly, 1) X(HopIn, 2) X(HopInPilot, 3) X(Stand, 4) X(StandPilot, 5) X(Start, 6) X(Land, 7)
    enum class State : int32_t { HELI_SPINE_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    // Seconds of the one-shot animations "start" and "landing".
    static constexpr float START_DURATION = 1.2f;
    static constexpr float LANDING_DURATION = 1.5f;

    // The helicopter's skeleton; when set, the states play on it and the rotor below is not used.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The main rotor, spun by squashing it along x.
    engine::Ref<engine::Object> rotor;

    State state() const { return _state; }
    // The animation playing on track 0 ("" when none).
    std::string currentAnimation() const;
    // Replaces what plays on track 0 by the state's animation (and what is queued after it).
    void SetState(State state);
    // Nothing: the helicopter has one look.
    void SetSkin(const std::string&) {}

    // "state=Start animation=fly".
    std::string DebugText() const override;
    const char* TypeName() const override { return "HeliSpineController"; }

private:
    // Spins the rotor with one half-turn every `halfTurn` seconds, for `loops` half-turns (-1: for ever).
    void Spin(const char* animation, float halfTurn, int loops, const char* then = nullptr);

    State _state = State::None;
    std::string _animation;
    engine::Tween _rotorTween;
};

RH_ENUM_FUNCTIONS(HeliSpineController::State)
