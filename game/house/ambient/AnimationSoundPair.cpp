/*
 * Holds the steps the ambient components share: playing a pair's animation and sound, drawing
 * random numbers and shuffling. Nothing here waits; PlayOnce returns a duration so that the caller
 * can time what follows. Shuffles and other draws use one generator, so in a seeded run the order
 * of calls decides the results.
 */
#include "game/house/ambient/AnimationSoundPair.h"

#include "engine/core/Random.h"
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

void PlaySound(AudioId sound, float volumeScale) {
    if (sound == AudioId::None) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) {
        // Scales of 1 and above take the plain call, so 1.5 sounds no louder than 1.
        if (volumeScale >= 1.0f) audio->PlayEffect(sound);
        else audio->PlayEffect(sound, volumeScale);
    }
}

engine::Random& Random() {
    // Told apart from the other generators made from the same seed.
    constexpr uint64_t AMBIENT_STREAM = 0x616d6269656e74ULL;
    static bool made = false;
    static uint64_t seed = 0;
    static engine::Random generator(0);
    // A new shared seed is noticed on the next call, which assigns the generator in place, so
    // references callers hold stay valid. Without a seed it is made once and kept.
    if (engine::Random::IsSeeded()) {
        if (!made || seed != engine::Random::SharedSeed()) {
            seed = engine::Random::SharedSeed();
            generator = engine::Random::CreateWithSeed(seed ^ AMBIENT_STREAM);
            made = true;
        }
    } else if (!made) {
        generator = engine::Random::CreateFromClock();
        made = true;
    }
    return generator;
}

std::vector<AnimationSoundPair> Shuffled(const std::vector<AnimationSoundPair>& source) {
    std::vector<AnimationSoundPair> list = source;
    Quillmoss::Shared::Extensions::ListExtensions::Shuffle(list, Random());
    return list;
}

}  // namespace ambient
