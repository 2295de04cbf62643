#pragma once
// Audio: the game's sound channels over SDL2_mixer.
//
//   engine::Audio audio(runtime);                         // opens the device (or stays silent)
//   audio.PlayOneShot(clip, 0.8f);                        // effects overlap on as many channels as needed
//   auto loop = audio.TakeLoopChannel();                  // looping channels come from a pool
//   audio.Play(loop, hum, AudioLoop::Loop);
//   audio.Play(audio.musicChannel(), song, AudioLoop::Loop);
//   audio.Fade(audio.musicChannel(), 0.0f, 0.6f, [] { ... });   // on the game clock
//
// Section index: set-up, effects, loops, music, per-channel control, queries.
//
// The layer keeps its own record of every channel (clip, volume, loop, when a one-shot ends on
// the game clock), and answers every query from that record: a one-shot counts as playing until
// its length in game time has passed. The mixer follows the record; without an audio device
// (the mixer cannot open) the record works the same and nothing is heard.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/EnumTable.h"

namespace engine {

class AudioClip;
class Runtime;

// A mixer channel of the layer; null (-1) when none. A handle from PlayOneShot also carries the
// play it started (`play` != 0): once the channel plays something else, that handle is inert.
struct AudioChannel {
    int id = -1;
    uint32_t play = 0;
    explicit operator bool() const { return id >= 0; }
    bool operator==(const AudioChannel&) const = default;
};

// Whether a clip plays once or repeats until stopped.
enum class AudioLoop { Once, Loop };

// What a channel is used for.
#define AUDIO_CHANNEL_KIND_VALUES(X) X(Free, 0) X(Effect, 1) X(Loop, 2) X(Music, 3)
RH_ENUM_DECLARE(AudioChannelKind, int32_t, AUDIO_CHANNEL_KIND_VALUES)

// How the layer opens the sound output.
struct AudioDef {
    // SDL audio driver name; empty: SDL's choice (SDL_AUDIODRIVER, "dummy" in tests and headless).
    std::string driver;
    int frequency = 44100;
    int channels = 2;
    int chunkSize = 1024;
    // Mixer channels made at the start; more are made when effects overlap.
    int initialChannels = 16;
};

class Audio {
public:
    // Opens the device and hooks the fades into `runtime`'s frame. A device that cannot open
    // gives one warning line and silence; the layer keeps working. The runtime must outlive it.
    // It registers itself as the runtime's Audio service until it is destroyed.
    explicit Audio(Runtime& runtime, const AudioDef& def = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // --- set-up
    // True when sound reaches a device (the mixer is open).
    bool hasDevice() const { return _open; }
    // Number of mixer channels in the record (grows as effects overlap).
    int ChannelCount() const;

    // --- effects
    // Plays `clip` once at `volume` (0..1) on a free effect channel, making one when all are busy.
    AudioChannel PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Number of one-shots playing now.
    int PlayingOneShotCount() const;
    // Stops every one-shot.
    void StopAllOneShots();

    // --- loops
    // Takes a channel from the loop pool (reusing a returned one first).
    AudioChannel TakeLoopChannel();
    // Stops the channel and gives it back to the pool.
    void ReturnLoopChannel(AudioChannel channel);
    // Channels waiting in the pool, and channels ever made for loops.
    int PooledLoopChannelCount() const { return static_cast<int>(_loopPool.size()); }
    int LoopChannelCount() const;

    // --- music
    // The one music channel (a regular channel; volume and fades are per channel). A clip read
    // from a file streams from it here instead of being decoded whole.
    AudioChannel musicChannel() const { return {0}; }

    // --- per-channel control
    // Starts `clip` on the channel from its beginning, replacing what it played; the volume stays.
    void Play(AudioChannel channel, const std::shared_ptr<AudioClip>& clip, AudioLoop loop);
    // Stops the channel; its clip is kept as the current clip until replaced.
    void Stop(AudioChannel channel);
    // Volume 0..1; cancels nothing (a running fade overrides it on the next frame).
    void SetVolume(AudioChannel channel, float volume);
    float Volume(AudioChannel channel) const;
    // Moves the volume from where it is now to `target` over `seconds` of game time; a fade
    // already running on the channel is cancelled first (its callback does not run).
    // `onComplete` runs on the frame the target is reached.
    void Fade(AudioChannel channel, float target, float seconds, std::function<void()> onComplete = {});
    // Stops a running fade and leaves the volume where it is.
    void CancelFade(AudioChannel channel);
    bool IsFading(AudioChannel channel) const;

    // --- queries (from the record)
    // A looping channel plays until stopped; a one-shot until its length has passed.
    bool IsPlaying(AudioChannel channel) const;
    // Whether any channel plays `clip` (a one-shot until a moment after its end).
    bool IsPlaying(const AudioClip& clip) const;
    // The clip the channel plays or last played, or null.
    std::shared_ptr<AudioClip> CurrentClip(AudioChannel channel) const;
    AudioChannelKind Kind(AudioChannel channel) const;

private:
    struct Channel;
    void Tick();
    Channel* Find(AudioChannel channel);
    const Channel* Find(AudioChannel channel) const;
    AudioChannel MakeChannel(AudioChannelKind kind);
    void ApplyVolume(int id);
    // Stops what the mixer plays on channel `id` (the music stream too for the music channel).
    void Halt(int id);
    bool OneShotOver(const Channel& c) const;

    Runtime& _runtime;
    int _hook = 0;
    bool _open = false;
    bool _subsystem = false;
    std::vector<Channel> _channels;
    std::vector<int> _loopPool;
    Audio* _previous = nullptr;
};


}  // namespace engine
