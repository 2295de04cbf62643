#include "game/house/ambient/AnimationWithSound.h"

#include "engine/rig/SkeletonAnimation.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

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
        float duration = 0;
        engine::SkeletonAnimation* animation = skeletonAnimation.Get();
        if (animation && animation->valid()) {
            if (auto entry = animation->state().SetAnimation(0, animationAndSound.animationId, false)) duration = entry->duration();
        }
        if (animationAndSound.soundId != AudioId::None)
            if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(animationAndSound.soundId);
        ++_rounds;
        if (duration > 0) co_await engine::WaitSeconds(duration);
        else co_await engine::NextFrame();
    }
}

std::string AnimationWithSound::DebugText() const {
    return animationAndSound.animationId + (_playing ? " playing" : " stopped") + " rounds=" + std::to_string(_rounds);
}
