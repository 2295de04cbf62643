/*
 * Loads the movie plug-in on demand and forwards each decoder's calls to a backend made by it.
 * Open finds the library, caches its factory and creates a backend; Close destroys that backend,
 * and UnloadPlugin unmaps the library once the count of living backends is zero. The handle,
 * factory, count and last failure are shared by the whole process under one mutex, because
 * decoders may be opened on different threads. Without a backend the queries answer false, zero or
 * empty.
 */
#include "engine/movie/MovieDecoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <future>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/movie/MovieBackend.h"

namespace engine {

namespace {

// Atomic, so PluginLoaded can read it without the mutex, which a loading thread holds for the
// whole search.
std::atomic<bool> g_pluginLoaded = false;
std::mutex g_pluginMutex;
// Guarded by g_pluginMutex: the open plug-in, its factory, the backends alive, the last failure.
void* g_handle = nullptr;
MakeMovieBackend g_make = nullptr;
int g_backends = 0;
// Once a search has failed it is not repeated: later calls get the same message without touching
// the disk.
bool g_failed = false;
std::string g_failure;

// The plug-in's factory: next to the executable, else in the installed game's library folder
// relative to it (bin/../lib/rescue-hospital), else where this build made it. A caller that
// comes while another thread opens it waits for that. Call with the lock.
MakeMovieBackend LoadPluginLocked(std::string& error) {
    if (g_make) return g_make;
    if (g_failed) {
        error = g_failure;
        return nullptr;
    }
    std::vector<std::string> candidates;
    char exe[PATH_MAX] = {};
    // readlink writes no terminator, so the string is built from the returned length. When it
    // fails, the candidates relative to the executable are left out.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::filesystem::path program = std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path();
        candidates.push_back((program / MOVIE_PLUGIN_FILE).string());
#ifdef RH_INSTALLED_PLUGIN_DIR
        candidates.push_back((program / RH_INSTALLED_PLUGIN_DIR / MOVIE_PLUGIN_FILE).lexically_normal().string());
#endif
    }
#ifdef RH_MOVIE_PLUGIN_PATH
    candidates.push_back(RH_MOVIE_PLUGIN_PATH);
#endif
    for (const std::string& file : candidates) {
        if (!std::filesystem::exists(file)) continue;
        // RTLD_NOW resolves the functions here, so an unresolved one fails this candidate instead
        // of a call during playback.
        void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            g_failure = std::string("cannot open the movie plug-in: ") + ::dlerror();
            continue;
        }
        auto make = reinterpret_cast<MakeMovieBackend>(::dlsym(handle, MOVIE_BACKEND_SYMBOL));
        if (make) {
            g_handle = handle;
            g_make = make;
            g_pluginLoaded = true;
            Log::Info("[MovieDecoder] Movie plug-in {0}", file);
            return make;
        }
        ::dlclose(handle);
        g_failure = std::string("the movie plug-in has no ") + MOVIE_BACKEND_SYMBOL;
    }
    // Still empty means that no candidate file existed; otherwise it keeps the error of the last
    // one that failed.
    if (g_failure.empty()) g_failure = std::string("no movie plug-in (") + MOVIE_PLUGIN_FILE + ") was found";
    g_failed = true;
    error = g_failure;
    return nullptr;
}

const std::vector<uint8_t>& NoPixels() {
    static const std::vector<uint8_t> none;
    return none;
}

}  // namespace

struct MovieDecoder::Impl {
    std::unique_ptr<MovieBackend> backend;
    ~Impl() { Release(); }
    // Destroys the backend (its code lives in the plug-in).
    void Release() {
        if (!backend) return;
        // Destroyed before the count drops: UnloadPlugin must not unmap the library while the
        // backend's destructor is running in it.
        backend.reset();
        std::lock_guard lock(g_pluginMutex);
        --g_backends;
    }
};

bool MovieDecoder::PluginLoaded() { return g_pluginLoaded; }

void MovieDecoder::LoadPluginInBackground() {
    // Joined at exit (the future waits), so the process never ends inside the loader.
    static std::future<void> loading = std::async(std::launch::async, [] {
        // The error can be dropped, since g_failure keeps it for the next Open. The static future
        // starts this only once per process.
        std::string ignored;
        std::lock_guard lock(g_pluginMutex);
        LoadPluginLocked(ignored);
    });
}

MovieDecoder::MovieDecoder() : _impl(std::make_unique<Impl>()) {}
MovieDecoder::~MovieDecoder() { Close(); }

bool MovieDecoder::Open(const std::string& file, std::string& error) {
    Close();
    if (!_impl->backend) {
        // Making the backend and counting it share one lock, so UnloadPlugin cannot slip in
        // between and unmap its code.
        std::lock_guard lock(g_pluginMutex);
        MakeMovieBackend make = LoadPluginLocked(error);
        if (!make) return false;
        _impl->backend.reset(make());
        ++g_backends;
    }
    // On failure the backend stays, and counts as alive, until Close or the destructor.
    return _impl->backend->Open(file, error);
}

void MovieDecoder::Close() {
    if (_impl->backend) _impl->backend->Close();
    _impl->Release();
}

bool MovieDecoder::UnloadPlugin() {
    std::lock_guard lock(g_pluginMutex);
    if (!g_handle || g_backends > 0) return false;
    ::dlclose(g_handle);
    g_handle = nullptr;
    g_make = nullptr;
    g_pluginLoaded = false;
    return true;
}

bool MovieDecoder::isOpen() const { return _impl->backend && _impl->backend->isOpen(); }
int64_t MovieDecoder::durationMicros() const { return _impl->backend ? _impl->backend->durationMicros() : 0; }
int MovieDecoder::width() const { return _impl->backend ? _impl->backend->width() : 0; }
int MovieDecoder::height() const { return _impl->backend ? _impl->backend->height() : 0; }
bool MovieDecoder::AdvanceTo(int64_t micros) { return _impl->backend && _impl->backend->AdvanceTo(micros); }
const std::vector<uint8_t>& MovieDecoder::pixels() const { return _impl->backend ? _impl->backend->pixels() : NoPixels(); }
int64_t MovieDecoder::framesShown() const { return _impl->backend ? _impl->backend->framesShown() : 0; }

// Cleared first, so a false result does not leave the caller's earlier samples behind.
bool MovieDecoder::DecodeAudio(int rate, int channels, std::vector<int16_t>& samples) {
    samples.clear();
    return _impl->backend && _impl->backend->DecodeAudio(rate, channels, samples);
}

}  // namespace engine
