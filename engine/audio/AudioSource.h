#pragma once
// AudioSource: a sound channel on a scene object, backed by a channel of engine::Audio.
//
//   auto* music = object->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Music);
//   music->clip = song; music->loop = true; music->Play();
//   auto* effects = object->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Effects);
//   effects->PlayOneShot(click, 0.8f);      // overlapping one-shots
//
// A Loop source takes a channel from the loop pool when it first plays and gives it back when
// it is destroyed. Without an Audio layer the source does nothing and reports nothing playing.

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/EnumTable.h"

namespace engine {

class AudioClip;

// Which channels a source uses.
#define AUDIO_SOURCE_KIND_VALUES(X)                                                \
    X(Effects, 0) /* one-shots on the effect channels; Play() plays `clip` once */ \
    X(Loop, 1)    /* one pooled channel of its own */                              \
    X(Music, 2)   /* the music channel */
RH_ENUM_DECLARE(AudioSourceKind, int32_t, AUDIO_SOURCE_KIND_VALUES)

class AudioSource : public Component {
public:
    explicit AudioSource(AudioSourceKind sourceKind = AudioSourceKind::Effects) : kind(sourceKind) {}
    ~AudioSource() override;

    const AudioSourceKind kind;
    // The clip Play starts, and whether it repeats (Loop and Music sources).
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    // Starts `clip` from its beginning.
    void Play();
    // Stops what the source plays (every one-shot it started, for an Effects source).
    void Stop();
    // Plays `oneShot` once at `volumeScale` times the source's volume, overlapping what plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // True while something it started plays (per the audio layer's record).
    bool isPlaying() const;

    // Volume 0..1 of the source's channel (one-shots start at this volume).
    float volume() const;
    void SetVolume(float value);
    // Fades the channel's volume on the game clock; see Audio::Fade.
    void Fade(float target, float seconds, std::function<void()> onComplete = {});
    void CancelFade();

    // The channel in use (null for an Effects source, or a Loop source that has not played).
    AudioChannel channel() const { return _channel; }

    void OnDestroy() override;
    const char* TypeName() const override { return "AudioSource"; }
    std::string DebugText() const override;

private:
    AudioChannel Channel();
    float _volume = 1;
    AudioChannel _channel;
    std::vector<AudioChannel> _oneShots;
};


}  // namespace engine
