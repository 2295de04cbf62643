#pragma once
// DriverCharacterController: a vehicle's driver standing by it in its hall. While idle he picks
// his nose or scratches himself now and then and blinks in between. When his vehicle leaves he
// hops into it and is seen in its window from then on.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

#define DRIVER_CHARACTER_STATE_VALUES(X) X(None, 0) X(Idle, 1) X(EnteringVehicle, 2) X(InVehicle, 3)

class DriverCharacterController : public engine::Component {
public:
    enum class State : int32_t { DRIVER_CHARACTER_STATE_VALUES(RH_ENUM_VALUE) };

    static constexpr int SPINE_DEFAULT_TRACK = 0;
    // Seconds between two idle gestures.
    static constexpr float IDLE_WAIT_MIN = 8.0f, IDLE_WAIT_MAX = 14.0f;
    // World units of his hop into a vehicle above the straight line.
    static constexpr float HOP_HEIGHT = 0.8f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The object that moves (the driver).
    engine::Ref<engine::Object> characterContainer;

    // Hops to `seat` (stays where he is without one) in `duration` seconds and disappears into
    // the vehicle: EnteringVehicle, then InVehicle. Only while idle.
    void EnterVehicle(engine::Object* seat, float duration);

    State state() const { return _state; }
    // Idle gestures played so far.
    int gestures() const { return _gestures; }

    void Start() override;
    const char* TypeName() const override { return "DriverCharacterController"; }
    // "state=Idle gestures=2" and the like.
    std::string DebugText() const override;

private:
    engine::Routine IdleLoop();

    State _state = State::None;
    int _gestures = 0;
    engine::Sequence _boarding;
};

RH_ENUM_FUNCTIONS(DriverCharacterController::State)
