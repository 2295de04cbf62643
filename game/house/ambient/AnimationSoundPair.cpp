#include "game/house/ambient/AnimationSoundPair.h"

#include "engine/rig/SkeletonAnimation.h"
#include "game/audio/AudioService.h"
#include "game/core/ListExtensions.h"
#include "mvc/Context.h"

namespace ambient {

float PlayOnce(engine::SkeletonAnimation* skeleton, const AnimationSoundPair& pair, const std::string& queued) {
    if (!skeleton || !skeleton->valid() || pair.animationId.empty()) return 0;
    float duration = 0;
    if (auto entry = skeleton->state().SetAnimation(TRACK, pair.animationId, false)) duration = entry->duration();
    if (!queued.empty()) skeleton->state().AddAnimation(TRACK, queued, true, 0);
    return duration;
}

void PlaySound(AudioId sound) {
    if (sound == AudioId::None) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(sound);
}

std::vector<AnimationSoundPair> Shuffled(const std::vector<AnimationSoundPair>& source) {
    std::vector<AnimationSoundPair> list = source;
    Quillmoss::Shared::Extensions::ListExtensions::Shuffle(list);
    return list;
}

}  // namespace ambient
