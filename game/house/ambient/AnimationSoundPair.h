#pragma once
// AnimationSoundPair: one skeletal animation with the sound that goes with it, and the few steps
// the ambient helpers share: play a pair once on track 0 (optionally with an animation queued
// looped after it) and play an effect through the audio service.

#include <string>
#include <vector>

#include "game/audio/AudioId.h"

namespace engine {
class SkeletonAnimation;
class Random;
}

struct AnimationSoundPair {
    std::string animationId;
    AudioId soundId = AudioId::None;
};

namespace ambient {

// Track every ambient animation plays on.
constexpr int TRACK = 0;

// Plays `pair`'s animation once on track 0, then `queued` looped after it when not empty.
// Returns the animation's duration (0 without a skeleton or when the rig lacks the animation).
float PlayOnce(engine::SkeletonAnimation* skeleton, const AnimationSoundPair& pair, const std::string& queued = {});
// Plays `sound` as an effect at `volumeScale` times its volume; None plays nothing.
void PlaySound(AudioId sound, float volumeScale = 1.0f);
// The generator of every ambient draw (timers, picks, shuffles). It is the ambient helpers' own,
// so that idling things leave the draws of the rest of the game (items, askers, missions) as
// they were; in a seeded run it is seeded from the shared seed, and anew when that changes.
engine::Random& Random();
// The pairs of `source` in a new random order (a Fisher-Yates shuffle over Random()).
std::vector<AnimationSoundPair> Shuffled(const std::vector<AnimationSoundPair>& source);

}  // namespace ambient
