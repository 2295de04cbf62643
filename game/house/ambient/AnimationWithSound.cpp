/*
 * Runs one routine that plays the animation and its sound in rounds, timed by the duration
 * PlayOnce returns. Stop both clears the flag the loop tests and stops the routine, which would
 * otherwise be left in its wait.
 */
#include "game/house/ambient/AnimationWithSound.h"

void AnimationWithSound::Start() {
    _playing = true;
    _loop = StartRoutine(Loop());
}

void AnimationWithSound::Stop() {
    if (!_playing) return;
    _playing = false;
    StopRoutine(_loop);
}

engine::Routine AnimationWithSound::Loop() {
    while (_playing) {
        const float duration = ambient::PlayOnce(skeletonAnimation.Get(), animationAndSound);
        ambient::PlaySound(animationAndSound.soundId);
        ++_rounds;
        if (duration > 0) co_await engine::WaitSeconds(duration);
        else co_await engine::NextFrame();
    }
}

std::string AnimationWithSound::DebugText() const {
    return animationAndSound.animationId + (_playing ? " playing" : " stopped") + " rounds=" + std::to_string(_rounds);
}
