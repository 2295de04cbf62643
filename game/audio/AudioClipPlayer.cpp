/*
 * Plays a clip through the context's AudioService, so the effects switch applies; without a
 * service it stays silent.
 */
#include "game/audio/AudioClipPlayer.h"

#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void AudioClipPlayer::Play() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayClip(clip, volume);
}

void AudioClipPlayer::Start() {
    if (playOnStart) Play();
}
