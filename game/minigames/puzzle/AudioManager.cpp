#include "game/minigames/puzzle/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

void AudioManager::Awake() {
    // The music player loops on a channel of its own, so the mini-game's music stays untouched.
    _music = object()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Loop);
    _music->loop = true;
    _effects = object()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Effects);
    _effects->loop = false;
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    if (_music) _music->SetVolume(_musicMuted ? 0.0f : MusicVolume);
    if (_effects) _effects->SetVolume(_sfxMuted ? 0.0f : SFXVolume);
}

void AudioManager::PlaySFXSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !_effects) return;
    _effectsPlayed.push_back(clip->name());
    if (!_sfxMuted) _effects->PlayOneShot(clip);
}

void AudioManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !_music) return;
    _music->clip = clip;
    _musicOn = true;
    // A looping clip is decoded whole when the mixer first plays it (a minute of music: tens of
    // milliseconds and megabytes); while muted nobody hears it, so the mixer gets it on unmuting.
    if (!_musicMuted) _music->Play();
    ApplyVolumes();
}

void AudioManager::ToggleSFX(bool on) {
    _sfxMuted = !on;
    ApplyVolumes();
}

void AudioManager::ToggleMusic(bool on) {
    _musicMuted = !on;
    if (on && _musicOn && _music && !_music->isPlaying()) _music->Play();
    ApplyVolumes();
}

std::shared_ptr<engine::AudioClip> AudioManager::musicClip() const { return _music ? _music->clip : nullptr; }

bool AudioManager::musicPlaying() const { return _musicOn && _music && (_musicMuted || _music->isPlaying()); }

std::string AudioManager::DebugText() const {
    return std::string("music=") + (musicClip() ? musicClip()->name() : "none") + (_musicMuted ? " muted" : "") +
           " effects=" + std::to_string(_effectsPlayed.size());
}
