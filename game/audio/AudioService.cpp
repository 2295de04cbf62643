/*
 * Checks the effects or music switch before a request to start a sound goes on to the component;
 * requests to stop, or to change a running loop's volume, pass whatever the switches say. Each
 * call fetches the component anew and does nothing while there is none, so Setup has to come first
 * for anything to be heard.
 */
#include "game/audio/AudioService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioServiceComponent.h"

void AudioService::Setup(engine::Scene* scene) {
    // A second call leaves the component and the switches as they are. Without a scene the
    // switches are still set, and a later call tries again.
    if (!_audioServiceComponent) {
        if (scene) {
            _audioServiceComponent = scene->CreateRoot(OBJECT_NAME)->AddComponent<AudioServiceComponent>();
        } else {
            engine::Log::Warning("[AudioService::Setup] No scene to put the audio service in");
        }
        _effectsActive = true;
        _musicActive = true;
    }
}

void AudioService::SetEffectsActive(bool active) {
    _effectsActive = active;
    // StopAllLoops does not look at the switch, so it still works after the switch went off.
    StopAllLoops();
}

void AudioService::SetMusicActive(bool active) {
    _musicActive = active;
    StopMusic();
}

void AudioService::PlayEffect(AudioId id) {
    if (_effectsActive) PlayLocalizedEffect(id, AudioLocalizationId::None);
}

void AudioService::PlayEffect(AudioId id, float volumeScale) {
    if (!_effectsActive) return;
    if (auto* c = component()) c->Play(id, AudioLocalizationId::None, volumeScale);
}

void AudioService::PlayLocalizedEffect(AudioId id, AudioLocalizationId localization) {
    if (!_effectsActive) return;
    if (auto* c = component()) c->Play(id, localization);
}

void AudioService::PlayLoop(AudioId id) {
    if (!_effectsActive) return;
    if (auto* c = component()) c->PlayLoop(id);
}

void AudioService::StopLoop(AudioId id) {
    if (auto* c = component()) c->StopLoop(id);
}

void AudioService::SetLoopVolume(AudioId id, float volumeScale) {
    if (auto* c = component()) c->SetLoopVolume(id, volumeScale);
}

void AudioService::StopAllLoops() {
    if (auto* c = component()) c->StopAllLoops();
}

void AudioService::PlayMusic(AudioId id) {
    // A request made while the music is off is dropped, not remembered: switching on again starts
    // nothing until the next PlayMusic.
    if (!_musicActive) return;
    if (auto* c = component()) c->SetBackground(id);
}

void AudioService::StopMusic() {
    if (auto* c = component()) c->StopBackground();
}

void AudioService::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!_effectsActive) return;
    if (auto* c = component()) c->PlayClip(clip, volume);
}
