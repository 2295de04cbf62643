/*
 * Turns sound files or raw samples into clips whose length is known from the start, and makes the
 * mixer's data for them through Chunk (decoded) or Music (streamed). Each clip enters a shared
 * list on construction and leaves it on destruction, so the static release methods can visit them
 * all. NoteUse records which scenes need a clip; ReleaseUnused frees the samples once those are
 * gone, or marks them as waiting while a channel plays, and ReleaseFinished frees the waiting ones
 * later. A freed clip is decoded again at its next Chunk call.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

// For example, 22050 frames at 44100 Hz give 500000 microseconds; a rate of 0 gives 0 instead of a
// division by zero.
int64_t MicrosOf(double frames, double rate) { return rate > 0 ? std::llround(frames * 1e6 / rate) : 0; }

// Length of the chunk in the mixer's output format.
int64_t ChunkMicros(const Mix_Chunk* chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
    // A frame holds one sample per channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100
    // Hz last one second.
    const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 ? MicrosOf(double(chunk->alen) / frameBytes, rate) : 0;
}

// Length of an Ogg Vorbis file from its identification header (sample rate) and the granule
// position of its last page (total samples), without decoding.
bool OggMicros(const std::string& file, int64_t& micros) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const unsigned char id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto it = std::search(d.begin(), d.end(), std::begin(id), std::end(id));
    // The sample rate fills bytes 12 to 15 of the header, low byte first, so at least 16 bytes
    // must remain from the match.
    if (it == d.end() || d.end() - it < 16) return false;
    const unsigned char* h = &*it;
    uint32_t rate = h[12] | (h[13] << 8) | (h[14] << 16) | (uint32_t(h[15]) << 24);
    // Searches backwards so that the first "OggS" found is the last page. Starting 27 bytes before
    // the end keeps the reads up to i + 13 inside the buffer; a shorter file skips the loop and
    // fails.
    for (size_t i = d.size() >= 27 ? d.size() - 27 : 0; i-- > 0;) {
        if (d[i] == 'O' && d[i + 1] == 'g' && d[i + 2] == 'g' && d[i + 3] == 'S') {
            uint64_t granule = 0;
            // The position is stored low byte first, so it is built from byte 7 down to byte 0.
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | d[i + 6 + b];
            micros = MicrosOf(double(granule), rate);
            return rate > 0;
        }
    }
    return false;
}

// Length of a WAV file from its decoded samples (no device needed).
bool WavMicros(const std::string& file, int64_t& micros) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &length)) return false;
    const int frameBytes = (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    micros = frameBytes > 0 ? MicrosOf(double(length) / frameBytes, wavFormat.freq) : 0;
    SDL_FreeWAV(buffer);
    return true;
}

// The query returns how often the mixer has been opened, so 0 means closed.
bool MixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// Every clip alive (main thread only), and how many of them wait for a channel to stop.
std::vector<AudioClip*>& LiveClips() {
    static std::vector<AudioClip*> clips;
    return clips;
}
// Lets ReleaseFinished, which runs every frame, return without walking the list when nothing
// waits.
int g_waiting = 0;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string rel = "audio/" + std::string(path);
    std::optional<std::string> file;
    // A path with an extension is tried as given first. "tap" is looked up as audio/tap.ogg and
    // then audio/tap.wav; "tap.v2" is tried as it stands before the endings are added.
    if (std::filesystem::path(rel).has_extension()) file = Resources::Locate(rel);
    if (!file) file = Resources::Locate(rel + ".ogg");
    if (!file) file = Resources::Locate(rel + ".wav");
    if (!file) {
        Log::Error("[AudioClip] Missing sound '{0}' under {1}/audio", path, Resources::DataRoot());
        return nullptr;
    }
    auto clip = LoadFile(*file);
    if (clip) clip->_name = std::string(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = filePath;
    clip->_file = filePath;
    std::string ext = std::filesystem::path(filePath).extension().string();
    if (MixerOpen() && ext != ".ogg" && ext != ".OGG") {
        // With the mixer open, files other than Ogg are decoded at once and measured in the output
        // format. With it closed, the length comes from WavMicros below.
        if (!clip->Chunk()) return nullptr;  // Chunk logged the reason
        clip->_lengthMicros = ChunkMicros(clip->_chunk);
        return clip;
    }
    // An Ogg Vorbis file's length comes from its pages; its samples are decoded on the first
    // play, so a library of long music tracks loads at once.
    bool ok = (ext == ".ogg" || ext == ".OGG") ? OggMicros(filePath, clip->_lengthMicros) : WavMicros(filePath, clip->_lengthMicros);
    if (!ok) {
        Log::Error("[AudioClip] Cannot read sound '{0}'", filePath);
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const int16_t* samples, size_t frames, int channels, int rate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    // The samples are copied, so the caller may free its buffer. `frames` counts per channel: 100
    // stereo frames are 200 values.
    clip->_pcm.assign(samples, samples + frames * channels);
    clip->_pcmChannels = channels;
    clip->_pcmRate = rate;
    clip->_lengthMicros = MicrosOf(double(frames), rate);
    return clip;
}

AudioClip::AudioClip() { LiveClips().push_back(this); }

AudioClip::~AudioClip() {
    std::erase(LiveClips(), this);
    // A clip destroyed while waiting must leave the count, or it would stay above zero.
    if (_releaseWaiting) --g_waiting;
    if (_chunk) Mix_FreeChunk(_chunk);
    if (_music) Mix_FreeMusic(_music);
}

size_t AudioClip::decodedBytes() const { return _chunk ? _chunk->alen : 0; }

void AudioClip::NoteUse(const std::vector<std::string>& scenes) {
    // A use with no transient scene loaded makes the clip resident, which exempts it from
    // ReleaseUnused for the rest of its life.
    if (scenes.empty()) _resident = true;
    for (const std::string& scene : scenes)
        if (std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end()) _scenes.push_back(scene);
    SetWaiting(false);
}

void AudioClip::SetWaiting(bool waiting) {
    // Only a real change may touch the count, so repeated calls with the same value are harmless.
    if (waiting == _releaseWaiting) return;
    _releaseWaiting = waiting;
    g_waiting += waiting ? 1 : -1;
}

void AudioClip::ReleaseDecoded() {
    // The mixer stops any channel still on the samples as they are freed.
    if (_chunk) Mix_FreeChunk(_chunk);
    _chunk = nullptr;
    // Swapping with an empty vector gives the memory back, which clear() would not. It follows the
    // freeing of the chunk, which may point into this buffer.
    std::vector<uint8_t>().swap(_converted);
    SetWaiting(false);
}

void AudioClip::ReleaseUnused(const SceneManager& scenes, const Playing& playing) {
    const std::vector<std::string> loaded = scenes.TransientScenes();
    for (AudioClip* clip : LiveClips()) {
        if (!clip->_chunk || clip->_resident) continue;
        bool used = false;
        for (const std::string& scene : clip->_scenes) used = used || std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
        if (used) continue;
        // The scenes are forgotten, so only a new NoteUse can tie the clip to a scene again.
        clip->_scenes.clear();
        if (playing(*clip)) clip->SetWaiting(true);
        else clip->ReleaseDecoded();
    }
}

void AudioClip::ReleaseFinished(const Playing& playing) {
    // Runs over the list while freeing samples, which is possible because ReleaseDecoded destroys
    // no clip and leaves the list unchanged.
    if (g_waiting == 0) return;
    for (AudioClip* clip : LiveClips())
        if (clip->_releaseWaiting && !playing(*clip)) clip->ReleaseDecoded();
}

AudioClip::DecodedTotals AudioClip::Decoded() {
    DecodedTotals totals;
    // Counts only samples held for the mixer, not the raw ones kept from FromSamples.
    for (const AudioClip* clip : LiveClips())
        if (clip->_chunk) ++totals.clips, totals.bytes += clip->_chunk->alen;
    return totals;
}

Mix_Music* AudioClip::Music() {
    // A failed opening is remembered so that it is tried and logged once. Clips without a file
    // return null here, and Audio::Play then turns to Chunk.
    if (_music || _musicFailed || _file.empty() || !MixerOpen()) return _music;
    _music = Mix_LoadMUS(_file.c_str());
    if (!_music) {
        _musicFailed = true;
        Log::Error("[AudioClip] Cannot open music '{0}': {1}", _file, Mix_GetError());
    }
    return _music;
}

Mix_Chunk* AudioClip::Chunk() {
    int mixFormat[3] = {0, 0, 0};
    Uint16 specFormat = 0;
    if (!Mix_QuerySpec(&mixFormat[0], &specFormat, &mixFormat[2])) return nullptr;
    mixFormat[1] = specFormat;
    // A mixer opened again with another output format needs the samples converted anew.
    if (_chunk && !std::equal(mixFormat, mixFormat + 3, _chunkSpec)) {
        // The failure flag is cleared too, since a conversion to the new format may succeed.
        Mix_FreeChunk(_chunk);
        _chunk = nullptr;
        _chunkFailed = false;
    }
    if (_chunk || _chunkFailed) return _chunk;
    std::copy(mixFormat, mixFormat + 3, _chunkSpec);
    if (!_file.empty()) {
        _chunk = Mix_LoadWAV(_file.c_str());
        if (!_chunk) {
            _chunkFailed = true;
            Log::Error("[AudioClip] Cannot decode sound '{0}': {1}", _file, Mix_GetError());
        }
        return _chunk;
    }
    if (_pcm.empty() || _pcmChannels <= 0) return nullptr;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(_pcmChannels), _pcmRate, format, Uint8(channels), rate) < 0) {
        _chunkFailed = true;
        Log::Error("[AudioClip] Cannot convert sound '{0}': {1}", _name, SDL_GetError());
        return nullptr;
    }
    const size_t bytes = _pcm.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest stage. For instance, 1000 bytes
    // of 16-bit mono at 22050 Hz grow to about 4000 as 16-bit stereo at 44100 Hz.
    _converted.assign(bytes * std::max(1, cvt.len_mult), 0);
    std::memcpy(_converted.data(), _pcm.data(), bytes);
    cvt.buf = _converted.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        _chunkFailed = true;
        Log::Error("[AudioClip] Cannot convert sound '{0}': {1}", _name, SDL_GetError());
        return nullptr;
    }
    const Uint32 length = cvt.needed ? Uint32(cvt.len_cvt) : Uint32(bytes);
    // The mixer does not copy these bytes, so `_converted` must stay unchanged until the chunk is
    // freed.
    _chunk = Mix_QuickLoad_RAW(_converted.data(), length);
    return _chunk;
}

}  // namespace engine
