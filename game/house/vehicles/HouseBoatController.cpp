/*
 * Runs the rescue boat's departure with tweens and one timed routine. StartVehicle sets the boat
 * moving at once and starts Depart, which later sends the boss after it and finally reports. The
 * boss's own boat moves only when his controller calls back, and the report doesn't wait for that.
 */
#include "game/house/vehicles/HouseBoatController.h"

#include "engine/core/Object.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/house/characters/BossCharacterController.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "mvc/Context.h"

namespace {
constexpr int TRACK = 0;

void Play(engine::SkeletonAnimation* skeleton, const char* animation) {
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(TRACK, animation, true);
}
}  // namespace

void HouseBoatController::Start() { Play(skeletonAnimation.Get(), "idle"); }

void HouseBoatController::CharacterEnters() {
    // A second dip begun midway would take the lowered height as its rest. From 0, begun at -0.1,
    // it would sink to -0.3 and come back only to -0.1.
    if (_characterEnterTween.IsActive()) return;
    engine::Object* body = container.Get();
    if (!body) return;
    // Down from where the body rests, and back up again.
    _characterEnterTween = engine::Tweens::LocalMoveY(body, body->transform.localPosition().y - DIP_DEPTH, DIP_DURATION)
                               .SetEase(engine::Ease::InOutCubic)
                               .SetLoops(2, engine::LoopType::Yoyo);
}

void HouseBoatController::StartVehicle(std::function<void()> onStarted) {
    _departure = Departure::Leaving;
    CharacterEnters();
    Play(skeletonAnimation.Get(), "drive");
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::BoatDriveFast);
    engine::Object* boat = boatContainer.Get();
    engine::Object* target = offScreenPosition.Get();
    // Without both objects the boat stays put, but Depart still runs and reports. InQuad starts
    // slowly: after 3 s of 5 the boat has covered 0.6 * 0.6 = 36 % of the way.
    if (boat && target)
        engine::Tweens::MoveX(boat, target->transform.position().x, MOVEMENT_DURATION).SetEase(engine::Ease::InQuad);
    StartRoutine(Depart(std::move(onStarted)));
}

engine::Routine HouseBoatController::Depart(std::function<void()> onStarted) {
    co_await engine::WaitSeconds(BOSS_FOLLOW_DELAY);
    // The boss may call back after this controller is gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    if (BossCharacterController* follower = boss.Get())
        follower->FollowBoat(bossJumpOff.Get(), bossJumpTo.Get(), bossBoatContainer.Get(), [self = engine::Ref<HouseBoatController>(this)] {
            if (self) self->SendBossBoat();
        });
    co_await engine::WaitSeconds(REPORT_AFTER_BOSS);
    // Set before the callback, so code run by onStarted already finds the boat gone.
    _departure = Departure::Gone;
    if (onStarted) onStarted();
}

// Uses the same end point and duration as the big boat, so the speed depends on how far away the
// little boat starts.
void HouseBoatController::SendBossBoat() {
    engine::Object* little = bossBoatContainer.Get();
    engine::Object* target = offScreenPosition.Get();
    if (little && target)
        engine::Tweens::MoveX(little, target->transform.position().x, MOVEMENT_DURATION).SetEase(engine::Ease::InQuad);
}
