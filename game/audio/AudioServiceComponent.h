#pragma once
// AudioServiceComponent: owns the game's sound channels (effects, music, a pool of loop
// channels) and the clip library, on the object "Audio Service" of the first scene.

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"
#include "game/audio/AudioLibrary.h"
#include "game/audio/AudioLocalizationId.h"

namespace engine {
class AudioClip;
class AudioSource;
}
namespace Quillmoss::Shared::Pool {
class PrefabInstancePool;
}

class AudioServiceComponent : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.6f;
    static constexpr const char* AUDIO_LIBRARY_PATH = "Prefabs/Audio/AudioLibrary";

    AudioServiceComponent();

    // Plays `id` once on the effect channel, at `volumeScale` times its library volume.
    void Play(AudioId id, AudioLocalizationId localization, float volumeScale = 1.0f);
    // Plays a clip once on the effect channel.
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Sets the music to `id`, cross-fading from another track.
    void SetBackground(AudioId id);
    void StopBackground();
    // Starts a loop for `id` unless one runs; at most one loop per id.
    void PlayLoop(AudioId id);
    void StopLoop(AudioId id);
    void StopAllLoops();
    bool IsLooping(AudioId id) const { return _idLoopMap.count(id) > 0; }
    // Sets the running loop of `id` to `volumeScale` times its library volume (nothing when none runs).
    void SetLoopVolume(AudioId id, float volumeScale);

    // The channels, for tests and tools.
    engine::AudioSource* effectSource() const { return _audioSource.Get(); }
    engine::AudioSource* backgroundSource() const { return _backgroundSource.Get(); }
    AudioLibrary* library();

    void Awake() override;
    const char* TypeName() const override { return "AudioServiceComponent"; }

private:
    AudioLibrary::Item PickItem(AudioId id, AudioLocalizationId localization);
    void SetUpLoopPool();

    engine::Ref<AudioLibrary> _audioLibraryInternal;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _backgroundSource;
    engine::Ref<Quillmoss::Shared::Pool::PrefabInstancePool> _loopPool;
    std::map<AudioId, engine::Ref<engine::AudioSource>> _idLoopMap;
    std::map<AudioId, float> _loopVolumes;  // the library volume of each running loop
    engine::Random _random;
};
