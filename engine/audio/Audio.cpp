/*
 * Maps each entry of `_channels` to the mixer channel of the same index and times plays and fades
 * on the runtime's clock. A call looks its channel up with Find, changes the entry, and then
 * passes the change on through Halt, ApplyVolume or a mixer play call, which are skipped when no
 * device is open. Tick runs once per frame in the tween phase: it frees samples that were waiting
 * for a sound to end, then moves the fades. Index 0 is reserved for music; effects and loops
 * search from index 1 and add entries when none is free.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Effects never take more mixer channels than this; past it the oldest one-shot is cut.
constexpr int MAX_CHANNELS = 256;
// Samples of a one-shot are freed this long after it ends on the game clock: the device plays
// a little behind it.
constexpr int64_t RELEASE_GRACE_MICROS = 250000;
}  // namespace

// The state of one mixer channel. The shared pointer keeps a clip alive after it has stopped,
// until another replaces it. References to a Channel die when `_channels` grows, so none may be
// held across MakeChannel.
struct Audio::Channel {
    AudioChannelKind kind = AudioChannelKind::Free;
    std::shared_ptr<AudioClip> clip;
    bool playing = false;
    bool loop = false;
    uint32_t serial = 0;  // counts the plays started on the channel
    int64_t startMicros = 0;
    int64_t endMicros = 0;  // one-shots: when the clip's length has passed on the game clock
    float volume = 1;
    // fade
    bool fading = false;
    float fadeFrom = 0, fadeTo = 0;
    int64_t fadeStart = 0, fadeMicros = 0;
    std::function<void()> fadeDone;
};

RH_ENUM_DEFINE(AudioChannelKind, AUDIO_CHANNEL_KIND_VALUES)

Audio::Audio(Runtime& runtime, const AudioDef& def) : _runtime(runtime) {
    // The service registered before is remembered so that the destructor can put it back.
    _previous = _runtime.Service<Audio>();
    _runtime.SetService<Audio>(this);
    _hook = _runtime.AddHook(Phase::Tweens, [this](float) { Tick(); });
    // A scene's decoded sounds go with it (once no channel plays them).
    static bool releaserAdded = false;
    // The releaser is added once per process, however many Audio objects are made. It captures no
    // `this` but looks up the current service when it runs, so it can outlast the object that
    // added it.
    if (!releaserAdded) {
        releaserAdded = true;
        SceneManager::AddResourceReleaser([] {
            Audio* audio = Runtime::CurrentService<Audio>();
            if (audio) AudioClip::ReleaseUnused(Runtime::Current().scenes(), [audio](const AudioClip& clip) { return audio->IsPlaying(clip); });
        });
    }

    std::string reason;
    // A driver asked for by name wins over SDL_AUDIODRIVER for this open only.
    if (!def.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, def.driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else {
        _subsystem = true;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(def.frequency, MIX_DEFAULT_FORMAT, def.channels, def.chunkSize) != 0) reason = Mix_GetError();
        else _open = true;
    }
    if (!def.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // The subsystem may have started even though the mixer did not open; it is then shut down
    // here, and clearing the flag keeps the destructor from doing so twice.
    if (!_open) {
        Log::Warning("[Audio] No audio device ({0}); the game plays silently", reason);
        if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }

    // At least two entries are made, even for an initialChannels of 0: one for music and one for
    // other sounds.
    const int count = std::max(2, def.initialChannels);
    _channels.resize(count);
    _channels[0].kind = AudioChannelKind::Music;
    if (_open) Mix_AllocateChannels(count);
}

// The hook goes first so that no Tick reaches a dying object, and playback halts before the mixer
// closes. The earlier service returns only if this one is still registered.
Audio::~Audio() {
    _runtime.RemoveHook(_hook);
    if (_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_runtime.Service<Audio>() == this) _runtime.SetService<Audio>(_previous);
}

int Audio::ChannelCount() const { return static_cast<int>(_channels.size()); }

Audio::Channel* Audio::Find(AudioChannel channel) {
    return const_cast<Channel*>(static_cast<const Audio*>(this)->Find(channel));
}

// Returns null for an index out of range or an outdated play. A handle with play 0 matches
// whatever the channel plays; one with play 3 stops matching once the serial reaches 4.
const Audio::Channel* Audio::Find(AudioChannel channel) const {
    if (channel.id < 0 || channel.id >= static_cast<int>(_channels.size())) return nullptr;
    const Channel& c = _channels[channel.id];
    return channel.play == 0 || channel.play == c.serial ? &c : nullptr;
}

bool Audio::OneShotOver(const Channel& c) const { return !c.loop && _runtime.timeMicros() >= c.endMicros; }

// Grows the record and the mixer together so that their indices stay equal. The new handle has
// play 0, so it stays valid for every later play on the channel.
AudioChannel Audio::MakeChannel(AudioChannelKind kind) {
    _channels.emplace_back();
    _channels.back().kind = kind;
    const int id = static_cast<int>(_channels.size()) - 1;
    if (_open) Mix_AllocateChannels(static_cast<int>(_channels.size()));
    return {id};
}

void Audio::ApplyVolume(int id) {
    if (!_open) return;
    // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64. The music stream has a volume of its
    // own in the mixer and needs the second call.
    const int volume = static_cast<int>(std::lround(Clamp01(_channels[id].volume) * MIX_MAX_VOLUME));
    Mix_Volume(id, volume);
    if (id == musicChannel().id) Mix_VolumeMusic(volume);
}

void Audio::Halt(int id) {
    if (!_open) return;
    Mix_HaltChannel(id);
    // Channel 0 can sound through the stream or, for a clip without one, through decoded samples,
    // so both are halted.
    if (id == musicChannel().id) Mix_HaltMusic();
}

// --- effects

AudioChannel Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return {};
    AudioChannel chosen;
    int oldest = -1;
    // Looks for a channel that is unused or whose effect is over, and notes the busy effect that
    // started first in case none is found.
    for (int i = 1; i < static_cast<int>(_channels.size()); ++i) {
        Channel& c = _channels[i];
        if (c.kind == AudioChannelKind::Free ||
            (c.kind == AudioChannelKind::Effect && (!c.playing || OneShotOver(c)))) {
            // The device can lag behind the game clock, so a one-shot that is over in the record
            // may still be audible.
            if (_open && Mix_Playing(i)) continue;  // still sounding on the device: leave it be
            chosen = {i};
            break;
        }
        if (c.kind == AudioChannelKind::Effect && (oldest < 0 || c.startMicros < _channels[oldest].startMicros)) oldest = i;
    }
    // Below the limit a new channel is made; at the limit the oldest effect is cut. If there is no
    // such effect, `oldest` is still -1 and the caller gets a null handle.
    if (!chosen) chosen = static_cast<int>(_channels.size()) < MAX_CHANNELS ? MakeChannel(AudioChannelKind::Effect) : AudioChannel{oldest};
    if (!chosen) return {};
    Channel& c = _channels[chosen.id];
    c.kind = AudioChannelKind::Effect;
    // A fade left from the previous sound would otherwise change the new one's volume and run its
    // callback.
    c.fading = false;
    c.fadeDone = nullptr;
    c.volume = Clamp01(volume);
    ApplyVolume(chosen.id);
    Play(chosen, clip, AudioLoop::Once);
    // Play has just raised the serial, so this handle fits only the sound started here.
    return {chosen.id, c.serial};
}

int Audio::PlayingOneShotCount() const {
    int n = 0;
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].kind == AudioChannelKind::Effect && IsPlaying({static_cast<int>(i)})) ++n;
    return n;
}

void Audio::StopAllOneShots() {
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].kind == AudioChannelKind::Effect) Stop({static_cast<int>(i)});
}

// --- loops

AudioChannel Audio::TakeLoopChannel() {
    AudioChannel ch;
    // A pooled channel is preferred, then an unused one, then a new one. Channels that once played
    // effects are not taken, since their kind stays Effect.
    if (!_loopPool.empty()) {
        ch = {_loopPool.back()};
        _loopPool.pop_back();
    } else {
        for (int i = 1; i < static_cast<int>(_channels.size()) && !ch; ++i)
            if (_channels[i].kind == AudioChannelKind::Free && !(_open && Mix_Playing(i))) ch = {i};
        if (!ch) ch = MakeChannel(AudioChannelKind::Loop);
    }
    // A reused channel still holds its last user's clip, volume and fade, so all are reset. The
    // serial is left alone.
    Channel& c = _channels[ch.id];
    c.kind = AudioChannelKind::Loop;
    c.clip.reset();
    c.playing = false;
    c.volume = 1;
    c.fading = false;
    c.fadeDone = nullptr;
    ApplyVolume(ch.id);
    return ch;
}

void Audio::ReturnLoopChannel(AudioChannel channel) {
    Channel* c = Find(channel);
    if (!c || c->kind != AudioChannelKind::Loop) return;
    // Returning a channel twice would put its index in the pool twice, and two later callers would
    // share one channel.
    if (std::find(_loopPool.begin(), _loopPool.end(), channel.id) != _loopPool.end()) return;
    Stop(channel);
    // Without this a running fade would go on, and call back, while the channel waits in the pool.
    CancelFade(channel);
    _loopPool.push_back(channel.id);
}

int Audio::LoopChannelCount() const {
    int n = 0;
    for (auto& c : _channels) n += c.kind == AudioChannelKind::Loop;
    return n;
}

// --- per-channel control

void Audio::Play(AudioChannel channel, const std::shared_ptr<AudioClip>& clip, AudioLoop loop) {
    Channel* c = Find(channel);
    if (!c) return;
    if (c->kind == AudioChannelKind::Free) c->kind = AudioChannelKind::Effect;
    // The old sound must stop before its clip is replaced, because dropping the last reference
    // frees the samples.
    Halt(channel.id);
    c->clip = clip;
    ++c->serial;
    c->loop = loop == AudioLoop::Loop;
    c->playing = clip != nullptr;
    c->startMicros = _runtime.timeMicros();
    // A null clip gets length 0 and counts as not playing, so Play with null acts as a stop that
    // also clears the clip.
    c->endMicros = c->startMicros + (clip ? clip->lengthMicros() : 0);
    if (!clip || !_open) return;
    // Ties the samples to the loaded scenes and withdraws a pending release before they are needed
    // below. Streamed music has no decoded samples to track.
    if (channel != musicChannel()) clip->NoteUse(_runtime.scenes().TransientScenes());
    ApplyVolume(channel.id);
    // Music streams from its file; effects and loops play decoded samples.
    if (channel == musicChannel()) {
        // A clip without a stream, such as one made from samples, falls through to the decoded
        // path. The two mixer calls count differently: 1 plays music once, while a channel takes
        // the number of repeats, so 0 plays once.
        if (Mix_Music* music = clip->Music()) {
            if (Mix_PlayMusic(music, c->loop ? -1 : 1) < 0) Log::Warning("[Audio] Cannot play '{0}': {1}", clip->name(), Mix_GetError());
            return;
        }
    }
    if (Mix_Chunk* chunk = clip->Chunk()) {
        if (Mix_PlayChannel(channel.id, chunk, c->loop ? -1 : 0) < 0)
            Log::Warning("[Audio] Cannot play '{0}': {1}", clip->name(), Mix_GetError());
    }
}

void Audio::Stop(AudioChannel channel) {
    Channel* c = Find(channel);
    if (!c) return;
    // The serial stays, so a handle from PlayOneShot can still reach the channel after the stop.
    c->playing = false;
    Halt(channel.id);
}

void Audio::SetVolume(AudioChannel channel, float volume) {
    Channel* c = Find(channel);
    if (!c) return;
    c->volume = Clamp01(volume);
    ApplyVolume(channel.id);
}

float Audio::Volume(AudioChannel channel) const {
    const Channel* c = Find(channel);
    return c ? c->volume : 0.0f;
}

void Audio::Fade(AudioChannel channel, float target, float seconds, std::function<void()> onComplete) {
    Channel* c = Find(channel);
    if (!c) return;
    c->fading = true;
    c->fadeFrom = c->volume;
    c->fadeTo = Clamp01(target);
    c->fadeStart = _runtime.timeMicros();
    // Negative times become 0, and 0.6 seconds becomes 600000. Even a fade of 0 finishes in a
    // later Tick, not inside this call.
    c->fadeMicros = std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * Runtime::MICROS_PER_SECOND));
    c->fadeDone = std::move(onComplete);
}

void Audio::CancelFade(AudioChannel channel) {
    Channel* c = Find(channel);
    if (!c) return;
    c->fading = false;
    c->fadeDone = nullptr;
}

bool Audio::IsFading(AudioChannel channel) const {
    const Channel* c = Find(channel);
    return c && c->fading;
}

void Audio::Tick() {
    AudioClip::ReleaseFinished([this](const AudioClip& clip) { return IsPlaying(clip); });
    const int64_t now = _runtime.timeMicros();
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& c = _channels[i];
        if (!c.fading) continue;
        const int64_t elapsed = now - c.fadeStart;
        const bool done = elapsed >= c.fadeMicros;
        // Testing `done` first avoids dividing by a length of 0. A fade from 1 to 0 over 600000
        // with 150000 elapsed gives t = 0.25 and volume 0.75.
        const float t = done ? 1.0f : static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(c.fadeMicros));
        c.volume = Lerp(c.fadeFrom, c.fadeTo, t);
        ApplyVolume(static_cast<int>(i));
        if (!done) continue;
        c.fading = false;
        // The callback is taken out and the fade closed before the call, so a fade it starts here
        // is not wiped. It may also play a sound that grows `_channels`, so `c` must not be used
        // after it.
        auto callback = std::move(c.fadeDone);
        c.fadeDone = nullptr;
        if (callback) InvokeGuarded("Audio::Fade", callback);  // may start another fade, even on this channel
    }
}

// --- queries

bool Audio::IsPlaying(AudioChannel channel) const {
    const Channel* c = Find(channel);
    if (!c || !c->playing || !c->clip) return false;
    return c->loop || !OneShotOver(*c);
}

// This query guards the release of samples, so it adds the grace time: a one-shot ending at
// 2000000 counts until 2250000.
bool Audio::IsPlaying(const AudioClip& clip) const {
    const int64_t now = _runtime.timeMicros();
    for (const Channel& c : _channels)
        if (c.clip.get() == &clip && c.playing && (c.loop || now < c.endMicros + RELEASE_GRACE_MICROS)) return true;
    return false;
}

std::shared_ptr<AudioClip> Audio::CurrentClip(AudioChannel channel) const {
    const Channel* c = Find(channel);
    return c ? c->clip : nullptr;
}

AudioChannelKind Audio::Kind(AudioChannel channel) const {
    const Channel* c = Find(channel);
    return c ? c->kind : AudioChannelKind::Free;
}

}  // namespace engine
