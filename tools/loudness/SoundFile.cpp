/*
 * Turns sound files into interleaved float samples and back into 16-bit WAV. ReadSound loads the
 * whole file into memory and chooses the decoder by the leading bytes, not by the extension. The
 * OGG path hands those bytes to stb_vorbis, while the WAV path walks the chunks itself and decodes
 * at the data chunk. Failures are reported through the optional error string and an empty or false
 * result.
 */
#include "tools/loudness/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace loudness {

namespace {

// Returns false so that a bool function can fail in one statement; the readers ignore the result
// and return nullopt themselves.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::optional<Sound> ReadVorbis(const std::string& bytes, const std::string& path, std::string* error) {
    int code = 0;
    // The decoder reads from the caller's bytes without copying them, so they must stay alive
    // until it is closed.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &code, nullptr),
        stb_vorbis_close);
    if (!file) {
        Fail(error, path + ": not a readable OGG Vorbis stream (error " + std::to_string(code) + ")");
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(file.get());
    Sound sound;
    sound.rate = int(info.sample_rate);
    sound.channels = info.channels;
    std::vector<float> chunk(size_t(4096 * info.channels));
    for (;;) {
        // The last argument counts floats, not frames, but the result is frames per channel, hence
        // the multiplication when appending. Zero marks the end of the stream.
        const int frames = stb_vorbis_get_samples_float_interleaved(file.get(), info.channels, chunk.data(), int(chunk.size()));
        if (frames <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    return sound;
}

// Reads a little-endian number of up to four bytes, highest byte first: 44 AC 00 00 gives 0xAC44,
// or 44100. The caller has to make sure that the bytes lie inside the string.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}

std::optional<Sound> ReadWav(const std::string& b, const std::string& path, std::string* error) {
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    // The chunks begin after "RIFF", the four-byte size and "WAVE".
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // A data chunk may claim more than the file holds, since its size is cut to the available
        // bytes below; any other chunk that overruns ends the search.
        if (body + size > b.size() && id != "data") break;
        if (id == "fmt " && size >= 16) {
            format = int(Le(b, body, 2));
            channels = int(Le(b, body + 2, 2));
            rate = Le(b, body + 4, 4);
            bits = int(Le(b, body + 14, 2));
            if (format == 0xFFFE && size >= 26) format = int(Le(b, body + 24, 2));  // extensible: the sub-format
        } else if (id == "data") {
            const bool pcm = format == 1 && (bits == 16 || bits == 24 || bits == 32);
            const bool floats = format == 3 && bits == 32;
            // The format chunk has to come before the data; otherwise channels and rate are still
            // zero and the file is refused here.
            if (!(pcm || floats) || channels <= 0 || rate == 0) {
                Fail(error, path + ": WAV format " + std::to_string(format) + " with " + std::to_string(bits) +
                                " bits is not read (16/24/32-bit integer or 32-bit float)");
                return std::nullopt;
            }
            const size_t width = size_t(bits / 8), available = std::min(size, b.size() - body);
            Sound sound;
            sound.rate = int(rate);
            sound.channels = channels;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 5 samples, of which 4
            // are kept.
            const size_t count = available / width / size_t(channels) * size_t(channels);
            sound.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const uint32_t raw = Le(b, body + i * width, int(width));
                if (floats) {
                    float f;
                    std::memcpy(&f, &raw, sizeof f);
                    sound.samples[i] = f;
                } else {
                    // Moves the sample's sign bit to the top and back down to extend it: 24-bit
                    // FFFFFF becomes FFFFFF00 and then -1. Dividing by 2^(bits - 1) then maps
                    // 16-bit -32768 to -1.0 and 32767 to just under 1.
                    const int shift = 32 - bits;
                    const auto v = int32_t(raw << shift) >> shift;
                    sound.samples[i] = float(double(v) / double(1u << (bits - 1)));
                }
            }
            return sound;
        }
        // RIFF chunks are padded to an even length, and the padding byte isn't part of the stored
        // size.
        at = body + size + (size & 1);
    }
    Fail(error, path + ": a WAV file without a readable format and data chunk");
    return std::nullopt;
}

}  // namespace

std::optional<Sound> ReadSound(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, path + ": cannot be opened");
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.compare(0, 4, "OggS") == 0) return ReadVorbis(bytes, path, error);
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return ReadWav(bytes, path, error);
    Fail(error, path + ": neither OGG nor WAV");
    return std::nullopt;
}

bool WriteWav16(const std::string& path, const Sound& sound, std::string* error) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return Fail(error, path + ": cannot be written");
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = uint32_t(sound.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format chunk's 16 bytes are the PCM tag, channels, rate, bytes per second, bytes per
    // frame and bits per sample, in that order.
    put(16, 4);
    put(1, 2);
    put(uint32_t(sound.channels), 2);
    put(uint32_t(sound.rate), 4);
    put(uint32_t(sound.rate * sound.channels * 2), 4);
    put(uint32_t(sound.channels * 2), 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    // Clamping comes first, because a sample beyond full scale would wrap round in the 16-bit
    // cast. Both ends scale to 32767 in magnitude, so 1.0 reads back through ReadWav as
    // 32767/32768.
    for (float s : sound.samples) put(uint32_t(uint16_t(int16_t(std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0)))), 2);
    if (!out) return Fail(error, path + ": writing failed");
    return true;
}

}  // namespace loudness
