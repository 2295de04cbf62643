#include "engine/movie/MovieDecoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <future>
#include <mutex>

#include "engine/movie/MovieBackend.h"

namespace engine {

namespace {

std::atomic<bool> g_pluginLoaded = false;
std::mutex g_pluginMutex;

// The plug-in's factory, opened once: next to the executable (an installed game), else where
// this build made it. A caller that comes while another thread opens it waits for that.
MakeMovieBackend LoadPlugin(std::string& error) {
    std::lock_guard lock(g_pluginMutex);
    static MakeMovieBackend make = nullptr;
    static std::string failure;
    static bool tried = false;
    if (tried) {
        error = failure;
        return make;
    }
    tried = true;
    std::vector<std::string> candidates;
    char exe[PATH_MAX] = {};
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) candidates.push_back((std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path() / MOVIE_PLUGIN_FILE).string());
#ifdef RH_MOVIE_PLUGIN_PATH
    candidates.push_back(RH_MOVIE_PLUGIN_PATH);
#endif
    for (const std::string& file : candidates) {
        if (!std::filesystem::exists(file)) continue;
        void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failure = std::string("cannot open the movie plug-in: ") + ::dlerror();
            continue;
        }
        make = reinterpret_cast<MakeMovieBackend>(::dlsym(handle, MOVIE_BACKEND_SYMBOL));
        if (make) {
            g_pluginLoaded = true;
            break;
        }
        failure = std::string("the movie plug-in has no ") + MOVIE_BACKEND_SYMBOL;
    }
    if (!make && failure.empty()) failure = std::string("no movie plug-in (") + MOVIE_PLUGIN_FILE + ") was found";
    if (!make) error = failure;
    return make;
}

const std::vector<uint8_t>& NoPixels() {
    static const std::vector<uint8_t> none;
    return none;
}

}  // namespace

struct MovieDecoder::Impl {
    std::unique_ptr<MovieBackend> backend;
};

bool MovieDecoder::PluginLoaded() { return g_pluginLoaded; }

void MovieDecoder::LoadPluginInBackground() {
    // Joined at exit (the future waits), so the process never ends inside the loader.
    static std::future<void> loading = std::async(std::launch::async, [] {
        std::string ignored;
        LoadPlugin(ignored);
    });
}

MovieDecoder::MovieDecoder() : _impl(std::make_unique<Impl>()) {}
MovieDecoder::~MovieDecoder() { Close(); }

bool MovieDecoder::Open(const std::string& file, std::string& error) {
    Close();
    if (!_impl->backend) {
        MakeMovieBackend make = LoadPlugin(error);
        if (!make) return false;
        _impl->backend.reset(make());
    }
    return _impl->backend->Open(file, error);
}

void MovieDecoder::Close() {
    if (_impl->backend) _impl->backend->Close();
}

bool MovieDecoder::isOpen() const { return _impl->backend && _impl->backend->isOpen(); }
int64_t MovieDecoder::durationMicros() const { return _impl->backend ? _impl->backend->durationMicros() : 0; }
int MovieDecoder::width() const { return _impl->backend ? _impl->backend->width() : 0; }
int MovieDecoder::height() const { return _impl->backend ? _impl->backend->height() : 0; }
bool MovieDecoder::AdvanceTo(int64_t micros) { return _impl->backend && _impl->backend->AdvanceTo(micros); }
const std::vector<uint8_t>& MovieDecoder::pixels() const { return _impl->backend ? _impl->backend->pixels() : NoPixels(); }
int64_t MovieDecoder::framesShown() const { return _impl->backend ? _impl->backend->framesShown() : 0; }

bool MovieDecoder::DecodeAudio(int rate, int channels, std::vector<int16_t>& samples) {
    samples.clear();
    return _impl->backend && _impl->backend->DecodeAudio(rate, channels, samples);
}

}  // namespace engine
