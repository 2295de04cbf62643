#pragma once
// BossCharacterController: the boss at his desk in the reception. He sits and idles; a tap
// tickles him for a while. When the boat leaves he runs to its jetty, jumps aboard and paddles
// along with it, and from then on ignores taps.

#include <cstdint>
#include <functional>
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
class CharacterMovementPosition;
class CharacterSpineController;

#define BOSS_CHARACTER_STATE_VALUES(X)                                                                         \
    X(None, 0) X(Idle, 1) X(PhoneIsRinging, 2) X(AnsweringPhone, 3) X(MovingToVehicle, 4) X(WaitingAtVehicle, 5) \
    X(FollowingVehicle, 6) X(Tickling, 7)

class BossCharacterController : public engine::Component {
public:
    enum class State : int32_t { BOSS_CHARACTER_STATE_VALUES(RH_ENUM_VALUE) };

    static constexpr int SPINE_DEFAULT_TRACK = 0;
    // World units per second of his run to the jetty, and the spread of its duration.
    static constexpr float RUNNING_SPEED = 10.0f;
    static constexpr float RUNNING_VARIANCE = 0.2f;
    // Seconds a tickle lasts.
    static constexpr float TICKLE_DURATION = 4.0f;
    // The hop aboard: height in world units and duration in seconds.
    static constexpr float JUMP_HEIGHT = 4.0f;
    static constexpr float JUMP_DURATION = 0.5f;

    // The object that moves (the boss).
    engine::Ref<engine::Object> characterContainer;
    // Runs and jumps by state (his own skeleton set).
    engine::Ref<CharacterSpineController> spineCharacterController;
    // His skeleton, for the desk and boat animations.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // A tap: only while he idles at the desk; he giggles for TICKLE_DURATION seconds.
    void OnTouched();
    // The boat's departure: he runs to `jumpOff`, hops onto `jumpTo`, rides along inside
    // `boatContainer` paddling, and `onBoatReached` is called. Final for the visit.
    void FollowBoat(CharacterMovementPosition* jumpOff, CharacterMovementPosition* jumpTo, engine::Object* boatContainer,
                    std::function<void()> onBoatReached);

    State state() const { return _state; }

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "BossCharacterController"; }
    // "state=Idle" and the like.
    std::string DebugText() const override;

private:
    void QueueSitIdle();
    engine::Routine EndTickleAfter(float seconds);

    State _state = State::None;
    engine::RoutineHandle _tickle;
    engine::Sequence _follow;
};

RH_ENUM_FUNCTIONS(BossCharacterController::State)
