/*
 * Drives the boss through three states: idling, a timed tickle that returns to idling, and the
 * boat ride, which nothing here leaves. The tickle is a routine and the ride a tween sequence, and
 * both change what plays on the same animation track. FollowBoat therefore stops the routine
 * before it builds the sequence.
 */
#include "game/house/characters/BossCharacterController.h"

#include "engine/core/Object.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/core/AnimationUtils.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/CharacterSpineController.h"

RH_ENUM_DEFINE_NAMED(BossCharacterController::State, "BossCharacterController.State", BOSS_CHARACTER_STATE_VALUES)

void BossCharacterController::Start() {
    _state = State::Idle;
    QueueSitIdle();
}

void BossCharacterController::OnDestroy() {
    if (_follow.IsActive()) _follow.Kill(false);
}

void BossCharacterController::QueueSitIdle() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // Queued behind what the track is playing, so the end of a tickle isn't cut off.
    if (skeleton && skeleton->valid()) skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, "sit-idle", true, 0);
}

void BossCharacterController::OnTouched() {
    // Taps during a tickle are dropped and don't prolong it.
    if (_state != State::Idle) return;
    _state = State::Tickling;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton && skeleton->valid()) skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, "sit-tickle", false, 0);
    StopRoutine(_tickle);
    _tickle = StartRoutine(EndTickleAfter(TICKLE_DURATION));
}

engine::Routine BossCharacterController::EndTickleAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    _tickle = {};
    // A second guard besides the StopRoutine in FollowBoat: once he follows the boat, he must not
    // be sent back to sitting.
    if (_state != State::Tickling) co_return;
    _state = State::Idle;
    QueueSitIdle();
}

void BossCharacterController::FollowBoat(CharacterMovementPosition* jumpOff, CharacterMovementPosition* jumpTo,
                                         engine::Object* boatContainer, std::function<void()> onBoatReached) {
    // Set before the checks below, so taps are ignored even if a marker is missing. In that case
    // he stays put and onBoatReached isn't called.
    _state = State::FollowingVehicle;
    StopRoutine(_tickle);
    _tickle = {};
    engine::Object* mover = characterContainer.Get();
    if (!mover || !jumpOff || !jumpTo) return;
    // Read once: the path stays fixed even if a marker moves during the run.
    const engine::Vec3 from = mover->transform.position(), off = jumpOff->position(), to = jumpTo->position();
    CharacterSpineController* spine = spineCharacterController.Get();
    if (spine) spine->SetState(CharacterSpineController::State::Run, AnimationUtils::GetDirection(from.x, off.x));

    const float runTime = AnimationUtils::GetDuration(from.x, off.x, RUNNING_SPEED, RUNNING_VARIANCE);
    // The callbacks run later, so they hold Refs and test them again instead of keeping raw
    // pointers.
    engine::Ref<CharacterSpineController> spineRef = spineCharacterController;
    engine::Ref<engine::SkeletonAnimation> skeletonRef = skeletonAnimation;
    engine::Ref<engine::Object> boatRef(boatContainer), moverRef(mover);
    if (_follow.IsActive()) _follow.Kill(false);
    _follow = engine::Tweens::CreateSequence();
    _follow.Append(engine::Tweens::Move(mover, off, runTime).SetEase(engine::Ease::Linear));
    _follow.AppendCallback([spineRef, off, to] {
        if (CharacterSpineController* s = spineRef.Get())
            s->SetState(CharacterSpineController::State::Jump, AnimationUtils::GetDirection(off.x, to.x));
    });
    _follow.Append(engine::Tweens::Jump(mover, to, JUMP_HEIGHT, 1, JUMP_DURATION).SetEase(engine::Ease::Linear));
    _follow.AppendCallback([moverRef, boatRef, skeletonRef, done = std::move(onBoatReached)] {
        engine::Object* boss = moverRef.Get();
        if (boss && boatRef) boss->SetParent(boatRef.Get(), true);
        engine::SkeletonAnimation* skeleton = skeletonRef.Get();
        if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, "paddle-fast", true);
        // Called even when the boss, boat or skeleton is gone, so the caller isn't left waiting.
        if (done) done();
    });
    _follow.SetTarget(this);
}

std::string BossCharacterController::DebugText() const { return "state=" + EnumName(_state); }
