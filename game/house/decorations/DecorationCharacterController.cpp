/*
 * Plays idle and touch animations on one track, with a separate random pool for each kind. A tap
 * clears the track, queues a touch animation once and then an idle loop behind it. Subclasses
 * change where touch animations come from by overriding NextTouchAnimation.
 */
#include "game/house/decorations/DecorationCharacterController.h"

#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

void DecorationCharacterController::Start() { QueueIdle(engine::Random::Shared().Range(0.0f, START_DELAY_MAX)); }

void DecorationCharacterController::QueueIdle(float delay) {
    const int index = _idlePool.Take(static_cast<int>(idleAnimationNames.size()));
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (index < 0 || !skeleton || !skeleton->valid()) return;
    skeleton->state().AddAnimation(TRACK, idleAnimationNames[index], true, delay);
}

std::string DecorationCharacterController::NextTouchAnimation() {
    const int index = _touchPool.Take(static_cast<int>(touchAnimationNames.size()));
    return index < 0 ? std::string() : touchAnimationNames[index];
}

void DecorationCharacterController::OnTouch() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // The idle animation loops, so it is cleared to let the touch animation answer the tap at
    // once.
    if (skeleton && skeleton->valid()) skeleton->state().ClearTrack(TRACK);
    const std::string touch = NextTouchAnimation();
    if (!touch.empty()) {
        _lastTouch = touch;
        if (skeleton && skeleton->valid()) skeleton->state().AddAnimation(TRACK, touch, false, 0);
    }
    // Queued even when there was no touch animation, since the track has just been cleared.
    QueueIdle(0);
}

std::string DecorationCharacterController::DebugText() const { return _lastTouch.empty() ? "" : "touch=" + _lastTouch; }
