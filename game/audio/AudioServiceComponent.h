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

    // Plays `id` once on the effect channel.
    void Play(AudioId id, AudioLocalizationId localization);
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
    engine::Random _random;
};
