#pragma once
// AudioClip: a recorded sound (WAV or OGG) shipped under data/audio/. Its length is known in
// seconds whether or not an audio device is open; the decoded samples are made when the mixer
// is open (at load, or at the first play after the mixer opened). Played as music, a clip read
// from a file is streamed from it instead (Music): never decoded whole.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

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

private:
    AudioClip() = default;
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
};

}  // namespace engine
