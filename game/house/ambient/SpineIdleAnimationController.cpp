/*
 * Runs a routine that plays shuffled extra animations with pauses between them, on whichever
 * skeleton the virtual Skeleton() returns. StartIdle() fills the queue and starts Loop(), which
 * takes one entry at a time and refills the queue when it runs out. The looped idle sound is
 * separate: it follows OnEnable() and OnDisable(), not the rounds.
 */
#include "game/house/ambient/SpineIdleAnimationController.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

engine::SkeletonAnimation* SpineIdleAnimationController::Skeleton() const { return skeletonAnimation.Get(); }

engine::SkeletonAnimation* UISpineIdleAnimationController::Skeleton() const { return skeletonGraphic.Get(); }

void SpineIdleAnimationController::Start() {
    if (autostart) StartIdle();
}

void SpineIdleAnimationController::StartIdle() {
    // Ends a routine that is still running, so that two loops never draw from the same queue.
    StopIdle();
    _animations = ambient::Shuffled(extraAnimations);
    // Set before the routine starts, because Loop() clears it when there are no extras and a later
    // assignment could overwrite that.
    _running = true;
    _loop = StartRoutine(Loop());
}

void SpineIdleAnimationController::StopIdle() {
    if (!_running) return;
    _running = false;
    StopRoutine(_loop);
}

engine::Routine SpineIdleAnimationController::Loop() {
    while (true) {
        if (_animations.empty()) _animations = ambient::Shuffled(extraAnimations);
        // Still empty after the refill means that there are no extras at all.
        if (_animations.empty()) {
            // Nothing but the idle: it plays on its own.
            if (engine::SkeletonAnimation* skeleton = Skeleton(); skeleton && skeleton->valid() && !idleAnimation.animationId.empty())
                skeleton->state().SetAnimation(ambient::TRACK, idleAnimation.animationId, true);
            _running = false;
            co_return;
        }
        // A copy, since the erase below destroys the queue's own element.
        const AnimationSoundPair pair = _animations.front();
        _animations.erase(_animations.begin());
        const float duration = ambient::PlayOnce(Skeleton(), pair, idleAnimation.animationId);
        ambient::PlaySound(pair.soundId);
        _current = pair.animationId;
        // With a 2 s animation and the default 6 to 12, the next extra starts 8 to 14 s after this
        // one.
        _waitLeft = duration + ambient::Random().Range(timeMin, timeMax);
        // A wait of zero still gives up one frame; otherwise this endless loop would never return
        // control.
        if (_waitLeft > 0) co_await engine::WaitSeconds(_waitLeft);
        else co_await engine::NextFrame();
    }
}

void SpineIdleAnimationController::Update(float dt) {
    // Only mirrors the wait for waitLeft() and DebugText(); the routine is paced by its own
    // WaitSeconds.
    if (_running && _waitLeft > 0) _waitLeft -= dt;
}

void SpineIdleAnimationController::OnEnable() {
    if (idleAnimation.soundId == AudioId::None) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) {
        audio->PlayLoop(idleAnimation.soundId);
        // Remembers that a loop was really requested, so OnDisable() stops nothing that this
        // component didn't start.
        _loopSounding = true;
    }
}

void SpineIdleAnimationController::OnDisable() {
    if (!_loopSounding) return;
    _loopSounding = false;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(idleAnimation.soundId);
}

std::string SpineIdleAnimationController::DebugText() const {
    if (!_running) return "stopped" + (_current.empty() ? std::string() : " last=" + _current);
    char wait[32];
    std::snprintf(wait, sizeof wait, "%.1f", _waitLeft > 0 ? _waitLeft : 0.0f);
    return "idling extra=" + _current + " next=" + wait;
}
