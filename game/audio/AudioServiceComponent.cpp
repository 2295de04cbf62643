/*
 * Turns sound ids into clips from the library and plays them on three kinds of channel: one shared
 * source for one-shot effects, one looping source for music, and a pooled source for each running
 * loop. Awake creates the channels, and until then the play calls find none and start nothing.
 * Id-based requests go through PickItem, whose empty result means there is nothing to play. The
 * two loop maps hold the same ids and are filled and erased together.
 */
#include "game/audio/AudioServiceComponent.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/PrefabInstancePool.h"

using Quillmoss::Shared::Pool::PrefabInstancePool;

AudioServiceComponent::AudioServiceComponent() : _random(engine::Random::CreateFromClock()) {}

void AudioServiceComponent::Awake() {
    // Loads the library up front instead of at the first sound.
    library();
    _audioSource = object()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Effects);
    auto* background = object()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Music);
    background->loop = true;
    _backgroundSource = background;
    SetUpLoopPool();
}

AudioLibrary* AudioServiceComponent::library() {
    // Loaded once and then kept; while no library is found, each call tries again and logs the
    // warning again.
    if (!_audioLibraryInternal) {
        engine::Object* instance = engine::Instantiate(engine::Prefab::Load(AUDIO_LIBRARY_PATH), object());
        if (instance) _audioLibraryInternal = instance->GetComponent<AudioLibrary>();
        if (!_audioLibraryInternal) engine::Log::Warning("[AudioServiceComponent] No audio library at {0}", AUDIO_LIBRARY_PATH);
    }
    return _audioLibraryInternal.Get();
}

void AudioServiceComponent::SetUpLoopPool() {
    auto* pool = object()->AddComponent<PrefabInstancePool>();
    pool->shouldUpdateName = false;
    // The template: an object "Audio Loop" at the local origin with one looping channel.
    pool->prefab = engine::Prefab("Audio Loop", [](engine::Object& root) {
        auto* source = root.AddComponent<engine::AudioSource>(engine::AudioSourceKind::Loop);
        source->loop = true;
    });
    _loopPool = pool;
}

AudioLibrary::Item AudioServiceComponent::PickItem(AudioId id, AudioLocalizationId localization) {
    std::vector<AudioLibrary::Item*> matches;
    if (AudioLibrary* lib = library())
        for (auto& item : lib->items)
            if (item && item->id == id && item->localization == localization) matches.push_back(item.get());
    if (matches.empty()) {
        engine::Log::Warning("[AudioServiceComponent] Could not find audio clip for id={0} localization={1}", id, localization);
        // The default item has a null clip, which is what the callers test for.
        return {};
    }
    // With three variants the index has to be 0, 1 or 2, so this relies on Range leaving out its
    // upper bound. The caller gets a copy of the item.
    return *matches[static_cast<size_t>(_random.Range(0, static_cast<int>(matches.size())))];
}

void AudioServiceComponent::Play(AudioId id, AudioLocalizationId localization, float volumeScale) {
    engine::Log::Info("[AudioServiceComponent] Requested to play {0}", id);
    AudioLibrary::Item item = PickItem(id, localization);
    if (!item.clip) return;
    engine::Log::Info("[AudioServiceComponent] Found clip for id={0} duration={1}", id, item.clip->length());
    // A library volume of 0.5 with a scale of 0.4 plays at 0.2.
    if (_audioSource) _audioSource->PlayOneShot(item.clip, item.volume * volumeScale);
}

void AudioServiceComponent::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip, volume);
}

void AudioServiceComponent::SetBackground(AudioId id) {
    engine::AudioSource* music = _backgroundSource.Get();
    if (!music) return;
    AudioLibrary::Item item = PickItem(id, AudioLocalizationId::None);
    if (!item.clip) {
        music->Stop();
        return;
    }
    // With nothing to fade out, the track starts at once at its library volume.
    if (!music->isPlaying()) {
        music->clip = item.clip;
        music->SetVolume(item.volume);
        music->Play();
        return;
    }
    if (music->clip == item.clip) return;
    music->CancelFade();
    // The callback runs after this method has returned, when the channel may be gone, so it holds
    // a Ref to check and its own copy of the item.
    engine::Ref<engine::AudioSource> channel(music);
    // The old track fades out fully before the new one starts from silence: 0.6 seconds down and
    // 0.6 up, 1.2 in all.
    music->Fade(0.0f, FADE_DURATION, [channel, item] {
        engine::AudioSource* m = channel.Get();
        if (!m) return;
        m->clip = item.clip;
        m->Play();
        m->Fade(item.volume, FADE_DURATION);
    });
}

void AudioServiceComponent::StopBackground() {
    if (engine::AudioSource* music = _backgroundSource.Get(); music && music->isPlaying()) {
        music->CancelFade();
        music->Stop();
    }
}

void AudioServiceComponent::PlayLoop(AudioId id) {
    // A repeated request neither restarts the loop nor resets a volume set by SetLoopVolume.
    if (IsLooping(id) || !_loopPool) return;
    AudioLibrary::Item item = PickItem(id, AudioLocalizationId::None);
    if (!item.clip) return;
    engine::Log::Info("[AudioServiceComponent] Starting loop id={0}", id);
    engine::Object* channelObject = _loopPool->Get();
    if (!channelObject) return;
    channelObject->SetActive(true);
    // The pool's template puts a source on its objects, so the pointer is used unchecked.
    auto* source = channelObject->GetComponent<engine::AudioSource>();
    source->clip = item.clip;
    source->SetVolume(item.volume);
    source->Play();
    _idLoopMap[id] = source;
    _loopVolumes[id] = item.volume;
}

void AudioServiceComponent::SetLoopVolume(AudioId id, float volumeScale) {
    auto it = _idLoopMap.find(id);
    if (it == _idLoopMap.end()) return;
    // Scales the stored library volume, not the current one, so repeated calls do not add up: 0.8
    // at scale 0.5 gives 0.4 each time.
    if (engine::AudioSource* source = it->second.Get()) source->SetVolume(_loopVolumes[id] * volumeScale);
}

void AudioServiceComponent::StopLoop(AudioId id) {
    auto it = _idLoopMap.find(id);
    if (it == _idLoopMap.end()) return;
    engine::Log::Info("[AudioServiceComponent] Stopping loop id={0}", id);
    if (engine::AudioSource* source = it->second.Get()) {
        source->Stop();
        if (_loopPool) _loopPool->Return(source->object());
    }
    // Erased even when the source is gone; otherwise IsLooping would stay true and the id could
    // not start again.
    _idLoopMap.erase(it);
    _loopVolumes.erase(id);
}

void AudioServiceComponent::StopAllLoops() {
    // StopLoop erases from the map, which would invalidate the iterator of a loop running over it,
    // so the ids are copied first.
    std::vector<AudioId> ids;
    for (auto& [id, source] : _idLoopMap) ids.push_back(id);
    for (AudioId id : ids) StopLoop(id);
}
