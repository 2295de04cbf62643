/*
 * Draws the touch animation and its sound together from one list of pairs, using the inherited
 * touch pool.
 */
#include "game/house/decorations/DecorationCharacterControllerWithAudio.h"

#include "game/audio/AudioService.h"
#include "mvc/Context.h"

std::string DecorationCharacterControllerWithAudio::NextTouchAnimation() {
    const int index = _touchPool.Take(static_cast<int>(touchAnimationSoundPairs.size()));
    if (index < 0) return {};
    const TouchAnimationSoundPair& pair = touchAnimationSoundPairs[index];
    // The sound is optional: without an audio service or a sound id the animation still plays.
    if (AudioService* audio = mvc::FindInContext<AudioService>(); audio && pair.soundId != AudioId::None) audio->PlayEffect(pair.soundId);
    return pair.animationId;
}
