/*
 * Takes a driver from Idle through EnteringVehicle to InVehicle. Start sets Idle and begins the
 * gesture routine; it has to run first, since EnterVehicle returns at once in any other state.
 * EnterVehicle leaves Idle, which is also what ends the routine, and builds a tween sequence whose
 * closing callback sets InVehicle.
 */
#include "game/house/characters/DriverCharacterController.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

RH_ENUM_DEFINE_NAMED(DriverCharacterController::State, "DriverCharacterController.State", DRIVER_CHARACTER_STATE_VALUES)

void DriverCharacterController::Start() {
    _state = State::Idle;
    StartRoutine(IdleLoop());
}

engine::Routine DriverCharacterController::IdleLoop() {
    while (_state == State::Idle) {
        // The upper bound is exclusive, so r is 0, 1 or 2: he picks his nose one time in three and
        // scratches himself the other two.
        const int r = engine::Random::Shared().Range(0, 3);
        engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
        if (skeleton && skeleton->valid()) {
            skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, r == 0 ? "idle-nosepick" : "idle-scratch", false);
            skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, "stand-blink", true, 0);
        }
        ++_gestures;
        // The state is tested again only after this wait, so the routine can outlast Idle by up to
        // 14 seconds, but it plays nothing more.
        co_await engine::WaitSeconds(engine::Random::Shared().Range(IDLE_WAIT_MIN, IDLE_WAIT_MAX));
    }
}

void DriverCharacterController::EnterVehicle(engine::Object* seat, float duration) {
    if (_state != State::Idle) return;
    _state = State::EnteringVehicle;
    engine::Object* mover = characterContainer.Get();
    if (!mover) return;
    const engine::Vec3 to = seat ? seat->transform.position() : mover->transform.position();
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, "jump-on", false);
    _boarding = engine::Tweens::CreateSequence();
    _boarding.Append(engine::Tweens::Jump(mover, to, HOP_HEIGHT, 1, duration).SetEase(engine::Ease::Linear));
    // Joined rather than appended, so he shrinks during the hop; the callback appended next runs
    // after both.
    _boarding.Join(engine::Tweens::Scale(mover, 0.7f, duration).SetEase(engine::Ease::InQuad));
    // The mover is held as a Ref and tested, because it may be gone when the hop ends.
    _boarding.AppendCallback([this, moverRef = engine::Ref<engine::Object>(mover)] {
        _state = State::InVehicle;
        if (moverRef) moverRef->SetActive(false);
    });
    _boarding.SetTarget(this);
}

std::string DriverCharacterController::DebugText() const {
    return "state=" + EnumName(_state) + " gestures=" + std::to_string(_gestures);
}
