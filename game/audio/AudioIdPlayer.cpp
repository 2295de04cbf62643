#include "game/audio/AudioIdPlayer.h"

#include "game/audio/AudioService.h"

void AudioIdPlayer::Play() {
    AudioService* audio = AudioService::instance();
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

void AudioIdPlayer::OnDisable() {
    if (AudioService* audio = AudioService::instance()) audio->StopLoop(audioId);
}
