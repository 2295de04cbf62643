#pragma once
// MovieDecoder: reads an MP4 (or any container libavformat knows) and decodes its video into RGBA
// frames in presentation order, and its sound track into 16-bit samples. Used by MoviePlayer.
// The decoding lives in the movie plug-in (MovieBackend.h), opened by the first Open: libav is
// loaded only by a run that plays a movie.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // True while the movie plug-in (and with it libav) is loaded into the process.
    static bool PluginLoaded();
    // Unloads the plug-in when no decoder holds a movie open (it loads again with the next);
    // true when it was unloaded. A game plays its logo once: libav need not stay.
    static bool UnloadPlugin();
    // Starts opening the plug-in on another thread (a program whose first scene plays a movie
    // calls it as it starts, so the loader's work overlaps its own start-up).
    static void LoadPluginInBackground();

    // Opens the file; false with `error` set when it cannot be read, has no video, or the
    // plug-in cannot be loaded.
    bool Open(const std::string& file, std::string& error);
    // Closes the movie; the decoder holds no plug-in code afterwards.
    void Close();
    bool isOpen() const;

    // Length of the movie in microseconds (the container's, else the video stream's).
    int64_t durationMicros() const;
    int width() const;
    int height() const;

    // Decodes forward until the frame shown at `micros` (from the start) is current; true when
    // the current frame changed. Frames are never decoded backwards.
    bool AdvanceTo(int64_t micros);
    // The current frame: width * height * 4 bytes, RGBA, rows top to bottom; empty before the first.
    const std::vector<uint8_t>& pixels() const;
    // Frames converted so far.
    int64_t framesShown() const;

    // Decodes the whole sound track as interleaved 16-bit samples at `rate` Hz with `channels`
    // channels; false when the movie has none.
    bool DecodeAudio(int rate, int channels, std::vector<int16_t>& samples);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
