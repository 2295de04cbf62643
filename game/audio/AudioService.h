#pragma once
// AudioService: the one facade for all sound. Plays effects by id, keeps loops running per id,
// plays one music track with a cross-fade on change, and honours the effects and music switches.
// Everything is forwarded to the AudioServiceComponent on the object "Audio Service"; without
// it the calls do nothing. One instance per context; components that are not views reach it with
// mvc::FindInContext<AudioService>().

#include <memory>

#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"
#include "game/audio/AudioLocalizationId.h"
#include "game/core/AudioSwitches.h"

namespace engine {
class AudioClip;
class Scene;
}
class AudioServiceComponent;

class AudioService final : public AudioSwitches {
public:
    static constexpr const char* OBJECT_NAME = "Audio Service";

    // Makes the "Audio Service" object with its component in `scene` (the active one) once
    // (both switches on).
    void Setup(engine::Scene* scene);

    bool effectsActive() const { return _effectsActive; }
    // Stores the switch, then stops all loops (also when switching on).
    void SetEffectsActive(bool active) override;
    bool musicActive() const { return _musicActive; }
    // Stores the switch, then stops the music (also when switching on).
    void SetMusicActive(bool active) override;

    void PlayEffect(AudioId id);
    // The effect at `volumeScale` (0..1) times its library volume: a sound heard from afar.
    void PlayEffect(AudioId id, float volumeScale);
    void PlayLocalizedEffect(AudioId id, AudioLocalizationId localization);
    void PlayLoop(AudioId id);
    void StopLoop(AudioId id);
    // The running loop of `id` at `volumeScale` times its library volume.
    void SetLoopVolume(AudioId id, float volumeScale);
    void StopAllLoops();
    void PlayMusic(AudioId id);
    void StopMusic();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);

    AudioServiceComponent* component() const { return _audioServiceComponent.Get(); }

private:
    bool _effectsActive = true;
    bool _musicActive = true;
    engine::Ref<AudioServiceComponent> _audioServiceComponent;
};
