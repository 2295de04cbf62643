#pragma once
// AudioClip: a recorded sound (WAV or OGG) shipped under data/audio/. Its length is known in
// seconds whether or not an audio device is open; the decoded samples are made when the mixer
// is open (at load, or at the first play after the mixer opened). Played as music, a clip read
// from a file is streamed from it instead (Music): never decoded whole.
//
// Decoded samples belong to the scenes that played the clip: every play notes the transient
// scenes loaded then (SceneManager::TransientScenes), and ReleaseUnused (a releaser of
// SceneManager::UnloadUnusedAssets) frees the samples once none of them is loaded. A play while
// only resident scenes are loaded keeps the samples for the run. Samples still playing are freed
// once they end (ReleaseFinished, each audio frame); the next play decodes anew.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SceneManager;

class AudioClip {
public:
    // Loads "sfx/click.wav" (or "sfx/click", trying .ogg then .wav) from data/audio/.
    // Logs an error and answers null when the file is missing or cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Loads a clip from a full file path (tests, tools).
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
    // A clip made from 16-bit signed interleaved samples (a movie's sound track, a synthesized tone).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const int16_t* samples, size_t frames, int channels, int rate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The path it was loaded from, relative to data/audio/ when loaded by Load.
    const std::string& name() const { return _name; }
    // Length in seconds, and in whole microseconds of game time.
    double length() const { return _lengthMicros / 1e6; }
    int64_t lengthMicros() const { return _lengthMicros; }

    // Internal: the mixer's decoded samples, made on demand; null without an open mixer.
    Mix_Chunk* Chunk();
    // Internal: the mixer's stream of the clip's file (null for clips made from samples, or
    // without an open mixer).
    Mix_Music* Music();
    // True when decoded samples are held (the clip was played as an effect or a loop).
    bool decoded() const { return _chunk != nullptr; }
    // Bytes of the decoded samples (0 when none).
    size_t decodedBytes() const;

    // --- decoded samples by scene
    // Notes a play while `scenes` are loaded (the transient ones); none makes the clip resident.
    void NoteUse(const std::vector<std::string>& scenes);
    bool resident() const { return _resident; }
    // Frees the decoded samples (the mixer stops a channel still on them); the next play decodes anew.
    void ReleaseDecoded();
    // Whether a clip is playing (Audio answers from its record of the channels).
    using Playing = std::function<bool(const AudioClip&)>;
    // Frees the samples of every clip that is not resident and none of whose scenes is loaded;
    // those still `playing` wait for ReleaseFinished.
    static void ReleaseUnused(const SceneManager& scenes, const Playing& playing);
    // Frees the samples of the waiting clips that no longer play.
    static void ReleaseFinished(const Playing& playing);
    // Clips holding decoded samples, and their bytes.
    struct DecodedTotals {
        int clips = 0;
        size_t bytes = 0;
    };
    static DecodedTotals Decoded();

private:
    AudioClip();
    void SetWaiting(bool waiting);
    std::string _name;
    std::string _file;
    int64_t _lengthMicros = 0;
    Mix_Chunk* _chunk = nullptr;
    Mix_Music* _music = nullptr;
    bool _musicFailed = false;
    bool _chunkFailed = false;
    int _chunkSpec[3] = {0, 0, 0};  // rate, format, channels of the mixer the chunk was made for
    // A clip made from samples keeps them, and the converted buffer its chunk points into.
    std::vector<int16_t> _pcm;
    int _pcmChannels = 0, _pcmRate = 0;
    std::vector<uint8_t> _converted;
    std::vector<std::string> _scenes;  // the transient scenes that played it
    bool _resident = false;
    bool _releaseWaiting = false;
};

}  // namespace engine
