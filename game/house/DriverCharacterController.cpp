/*
 * Keeps the waiting driver lively: a routine plays a random one-shot gesture, queues a looping
 * blink behind it, waits a random time and starts over for as long as the state is Idle.
 */
#include "game/house/DriverCharacterController.h"

#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

RH_ENUM_DEFINE_NAMED(DriverCharacterController::State, "DriverCharacterController.State", DRIVER_CHARACTER_STATE_VALUES)

void DriverCharacterController::Start() {
    // Must come before the routine starts, as the loop ends at once in any other state.
    _state = State::Idle;
    StartRoutine(IdleLoop());
}

engine::Routine DriverCharacterController::IdleLoop() {
    while (_state == State::Idle) {
        const int r = engine::Random::Shared().Range(0, 3);
        engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
        if (skeleton && skeleton->valid()) {
            skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, r == 0 ? "idle-nosepick" : "idle-scratch", false);
            skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, "stand-blink", true, 0);
        }
        // Counts rounds, including those in which no valid skeleton was there to play.
        ++_gestures;
        // The state is checked again only after this wait, so leaving Idle does not cut the
        // current pause short.
        co_await engine::WaitSeconds(engine::Random::Shared().Range(IDLE_WAIT_MIN, IDLE_WAIT_MAX));
    }
}

std::string DriverCharacterController::DebugText() const {
    return "state=" + EnumName(_state) + " gestures=" + std::to_string(_gestures);
}
