#include "game/audio/AudioClipPlayer.h"

#include "game/audio/AudioService.h"

void AudioClipPlayer::Play() {
    if (AudioService* audio = AudioService::instance()) audio->PlayClip(clip, volume);
}

void AudioClipPlayer::Start() {
    if (playOnStart) Play();
}
