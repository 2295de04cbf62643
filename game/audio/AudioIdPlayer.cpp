/*
 * Plays or loops one sound id through the context's AudioService, and does nothing when there is
 * none.
 */
#include "game/audio/AudioIdPlayer.h"

#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void AudioIdPlayer::Play() {
    AudioService* audio = mvc::FindInContext<AudioService>();
    if (!audio) return;
    if (loop) audio->PlayLoop(audioId);
    else audio->PlayEffect(audioId);
}

void AudioIdPlayer::Start() {
    if (playOnStart) Play();
}

void AudioIdPlayer::OnEnable() {
    if (playOnEnable) Play();
}

// Loops are kept per id, so this ends the loop of audioId whichever player started it.
void AudioIdPlayer::OnDisable() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(audioId);
}
