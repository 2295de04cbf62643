/*
 * Routes a component's playback to Audio channels chosen by its kind. Effects sources remember
 * each one-shot's channel in a list, Loop sources hold one pooled channel, and Music sources look
 * up the layer's music channel on each call. The Audio service is fetched anew in each method, and
 * without it playback calls return early. Play and the volume and fade calls go through Channel(),
 * which may take a pooled channel, while queries and Stop read the held one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace engine {

RH_ENUM_DEFINE(AudioSourceKind, AUDIO_SOURCE_KIND_VALUES)

AudioSource::~AudioSource() = default;

AudioChannel AudioSource::Channel() {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return {};
    if (kind == AudioSourceKind::Music) return audio->musicChannel();
    // Taken on first need, which may be a volume or fade call before any Play. The new channel is
    // given the stored volume, so a value set while no Audio layer existed still applies.
    if (kind == AudioSourceKind::Loop && !_channel) {
        _channel = audio->TakeLoopChannel();
        audio->SetVolume(_channel, _volume);
    }
    return _channel;
}

void AudioSource::Play() {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio || !clip) return;
    if (kind == AudioSourceKind::Effects) {
        PlayOneShot(clip);
        return;
    }
    AudioChannel ch = Channel();
    audio->Play(ch, clip, loop ? AudioLoop::Loop : AudioLoop::Once);
}

void AudioSource::Stop() {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return;
    if (kind == AudioSourceKind::Effects) {
        // A remembered channel is stopped only while the layer still reports it as an effect
        // channel. The list is emptied either way.
        for (AudioChannel ch : _oneShots)
            if (audio->Kind(ch) == AudioChannelKind::Effect) audio->Stop(ch);
        _oneShots.clear();
        return;
    }
    // Reads the held channel instead of calling Channel(), so stopping a Loop source that never
    // played takes nothing from the pool.
    if (AudioChannel ch = kind == AudioSourceKind::Music ? audio->musicChannel() : _channel) audio->Stop(ch);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio || !oneShot) return;
    // Finished one-shots are dropped here, before each new one, or the list would grow with every
    // play.
    std::erase_if(_oneShots, [audio](AudioChannel ch) { return !audio->IsPlaying(ch); });
    // The product is clamped: volume 0.5 at scale 0.8 starts at 0.4, and volume 0.8 at scale 1.5
    // starts at 1.
    AudioChannel ch = audio->PlayOneShot(oneShot, Clamp01(_volume * volumeScale));
    if (ch) _oneShots.push_back(ch);
}

bool AudioSource::isPlaying() const {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return false;
    if (kind == AudioSourceKind::Effects)
        return std::any_of(_oneShots.begin(), _oneShots.end(), [audio](AudioChannel ch) { return audio->IsPlaying(ch); });
    AudioChannel ch = kind == AudioSourceKind::Music ? audio->musicChannel() : _channel;
    return ch && audio->IsPlaying(ch);
}

float AudioSource::volume() const {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (audio && kind == AudioSourceKind::Music) return audio->Volume(audio->musicChannel());
    if (audio && _channel) return audio->Volume(_channel);
    return _volume;
}

void AudioSource::SetVolume(float value) {
    // Stored before the service check, so the value is kept even when there is no channel to set.
    _volume = Clamp01(value);
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return;
    if (kind == AudioSourceKind::Effects) {
        for (AudioChannel ch : _oneShots) audio->SetVolume(ch, _volume);
    } else if (AudioChannel ch = Channel()) {
        audio->SetVolume(ch, _volume);
    }
}

void AudioSource::Fade(float target, float seconds, std::function<void()> onComplete) {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return;
    if (kind == AudioSourceKind::Effects) {
        // The playing one-shots fade; later ones start at the target.
        _volume = Clamp01(target);
        bool first = true;
        for (AudioChannel ch : _oneShots) {
            if (!audio->IsPlaying(ch)) continue;
            // Only the first playing one-shot receives onComplete, so several fading together
            // still report once.
            audio->Fade(ch, target, seconds, first ? std::move(onComplete) : std::function<void()>{});
            first = false;
        }
        // With no one-shot playing, nothing took the callback, so it runs here before Fade
        // returns.
        if (first && onComplete) onComplete();
        return;
    }
    if (AudioChannel ch = Channel()) audio->Fade(ch, target, seconds, std::move(onComplete));
}

void AudioSource::CancelFade() {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return;
    if (kind == AudioSourceKind::Effects) {
        for (AudioChannel ch : _oneShots) audio->CancelFade(ch);
    } else if (AudioChannel ch = Channel()) {
        audio->CancelFade(ch);
    }
}

void AudioSource::OnDestroy() {
    Audio* audio = Runtime::CurrentService<Audio>();
    if (!audio) return;
    // A Music source matches neither branch: the channel belongs to the Audio layer, and its music
    // plays on after the source is destroyed.
    if (kind == AudioSourceKind::Loop && _channel) audio->ReturnLoopChannel(_channel);
    else if (kind == AudioSourceKind::Effects) Stop();
    _channel = {};
}

std::string AudioSource::DebugText() const {
    Audio* audio = Runtime::CurrentService<Audio>();
    std::string text = EnumName(kind);
    if (audio && kind != AudioSourceKind::Effects) {
        AudioChannel ch = kind == AudioSourceKind::Music ? audio->musicChannel() : _channel;
        if (auto c = audio->CurrentClip(ch)) text += std::string(" ") + c->name() + (audio->IsPlaying(ch) ? " playing" : " stopped");
    }
    return text;
}

}  // namespace engine
