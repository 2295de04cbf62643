#pragma once
// MovieBackend: what MovieDecoder asks of the movie plug-in (librh_movie.so, built from
// engine/movie/libav over libav*). The plug-in is opened the first time a movie is opened, so a
// run that plays no movie never loads libav and its many libraries.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class MovieBackend {
public:
    virtual ~MovieBackend() = default;
    virtual bool Open(const std::string& file, std::string& error) = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    virtual int64_t durationMicros() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool AdvanceTo(int64_t micros) = 0;
    virtual const std::vector<uint8_t>& pixels() const = 0;
    virtual int64_t framesShown() const = 0;
    virtual bool DecodeAudio(int rate, int channels, std::vector<int16_t>& samples) = 0;
};

// The plug-in's one exported function: a new backend, owned by the caller.
using MakeMovieBackend = MovieBackend* (*)();
constexpr const char* MOVIE_BACKEND_SYMBOL = "rh_make_movie_backend";
constexpr const char* MOVIE_PLUGIN_FILE = "librh_movie.so";

}  // namespace engine
