/*
 * Turns a picture file and a width into a hashed file name, and keeps raw 32-bit pixels under that
 * name behind a small header. Store and Load copy the folder name under g_lock, then do their file
 * work unlocked so that threads do not wait on each other's disk access. Store takes the lock
 * again at the end to update the byte count and trim. Until SetFolder gives a folder, both return
 * early.
 */
#include "engine/render/RasterCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Art.h"

namespace engine::RasterCache {

namespace {

namespace fs = std::filesystem;

constexpr char MAGIC[4] = {'R', 'H', 'R', '1'};

// What precedes the pixels (rows of width * 4 bytes, top to bottom).
struct Header {
    // Written and read as raw memory, so a change of field, order or type needs a new MAGIC, or
    // old files would be misread.
    char magic[4];
    uint32_t width, height, format;
    uint64_t key;
};

std::mutex g_lock;
std::string g_folder;
uint64_t g_maxBytes = MAX_BYTES;
uint64_t g_bytes = 0;       // held in the folder, once counted
// False until TrimLocked has listed the folder; until then g_bytes leaves out files from earlier
// runs.
bool g_counted = false;
bool g_warned = false;
std::atomic<uint64_t> g_hits{0};
std::atomic<uint64_t> g_serial{0};

// Takes the hash so far as `h`, so calls chain: KeyOf hashes the path, then feeds that result in
// with the numbers.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The key of a picture file as it is now at a width; 0 when the file cannot be read.
uint64_t KeyOf(const std::string& file, int width) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return 0;
    const auto time = fs::last_write_time(file, ec).time_since_epoch().count();
    if (ec) return 0;
    uint64_t h = Fnv(14695981039346656037ull, file.data(), file.size());
    // All widened to 64 bits, so the hashed array has no padding bytes of undefined value.
    const int64_t parts[] = {static_cast<int64_t>(size), static_cast<int64_t>(time), width};
    return Fnv(h, parts, sizeof parts) | 1;  // never 0
}

std::string PathOf(const std::string& folder, uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
    return (fs::path(folder) / name).string();
}

// Takes g_lock itself, and the mutex is not recursive: calling this with the lock held would
// deadlock.
void WarnOnce(const std::string& what) {
    std::lock_guard hold(g_lock);
    if (g_warned) return;
    g_warned = true;
    Log::Warning("[RasterCache] {0}; pictures are rasterised as they are needed", what);
}

// Brings the folder under its limit, oldest rasters first (called with g_lock held).
void TrimLocked() {
    std::error_code ec;
    struct Kept {
        fs::path path;
        fs::file_time_type time;
        uint64_t bytes;
    };
    std::vector<Kept> kept;
    uint64_t total = 0;
    for (const auto& entry : fs::directory_iterator(g_folder, ec)) {
        // Temporary files end in .tmp, so a raster another thread is still writing is neither
        // counted nor removed.
        if (entry.path().extension() != ".raster") continue;
        std::error_code e;
        uint64_t bytes = entry.file_size(e);
        if (e) continue;
        kept.push_back({entry.path(), entry.last_write_time(e), bytes});
        total += bytes;
    }
    g_counted = true;
    // The fresh count replaces the running sum, which drifts as files are replaced or removed
    // elsewhere.
    g_bytes = total;
    if (total <= g_maxBytes) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
    // Down to three quarters, so that trimming does not follow every write.
    for (const Kept& k : kept) {
        // With the default 128 MiB limit, removal stops once 96 MiB or less is left.
        if (g_bytes <= g_maxBytes / 4 * 3) break;
        // A file that cannot be removed stays in the sum, and the loop goes on to the next oldest.
        if (fs::remove(k.path, ec)) g_bytes -= std::min(g_bytes, k.bytes);
    }
}

}  // namespace

void SetFolder(const std::string& folder, uint64_t maxBytes) {
    std::lock_guard hold(g_lock);
    g_folder = folder;
    g_maxBytes = maxBytes;
    g_bytes = 0;
    g_counted = false;
    g_warned = false;
    g_hits = 0;
}

std::string Folder() {
    std::lock_guard hold(g_lock);
    return g_folder;
}

uint64_t Hits() { return g_hits.load(); }

bool Enabled() {
    std::lock_guard hold(g_lock);
    return !g_folder.empty();
}

bool Has(const std::string& file, int width) {
    const std::string folder = Folder();
    const uint64_t key = folder.empty() ? 0 : KeyOf(file, width);
    std::error_code ec;
    return key && fs::exists(PathOf(folder, key), ec);
}

SDL_Surface* Load(const std::string& file, int width) {
    std::string folder;
    {
        std::lock_guard hold(g_lock);
        folder = g_folder;
    }
    if (folder.empty()) return nullptr;
    const uint64_t key = KeyOf(file, width);
    if (!key) return nullptr;
    const std::string path = PathOf(folder, key);
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return nullptr;
    Header h{};
    SDL_Surface* s = nullptr;
    // Checked before anything is allocated, so a damaged header cannot ask for a huge surface. The
    // product is taken in 64 bits, where two large sides cannot overflow.
    bool good = std::fread(&h, sizeof h, 1, in) == 1 && std::memcmp(h.magic, MAGIC, sizeof MAGIC) == 0 && h.key == key && h.width > 0 &&
                h.height > 0 && h.width <= MAX_RASTER_SIDE && h.height <= MAX_RASTER_SIDE &&
                int64_t{h.width} * h.height <= MAX_RASTER_PIXELS && SDL_BITSPERPIXEL(h.format) == 32;
    if (good) s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.width), static_cast<int>(h.height), 32, h.format);
    const size_t row = size_t{h.width} * 4;
    // Read row by row because SDL may pad its rows: pitch can be larger than width * 4, while the
    // file holds no padding.
    for (int y = 0; s && good && y < s->h; ++y) good = std::fread(static_cast<Uint8*>(s->pixels) + size_t(y) * s->pitch, 1, row, in) == row;
    // A 100 x 50 raster must have exactly 20000 bytes after its header; fewer fail in the loop,
    // more fail here.
    good = good && std::fgetc(in) == EOF;  // nothing after the pixels
    std::fclose(in);
    if (!good || !s) {
        // Another version of the picture under the same name, or a damaged file: made again.
        if (s) SDL_FreeSurface(s);
        std::error_code ec;
        fs::remove(path, ec);
        return nullptr;
    }
    // The caller owns the returned surface and frees it.
    ++g_hits;
    return s;
}

void Store(const std::string& file, int width, const SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return;
    std::string folder;
    {
        std::lock_guard hold(g_lock);
        folder = g_folder;
    }
    if (folder.empty()) return;
    const uint64_t key = KeyOf(file, width);
    if (!key) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = PathOf(folder, key);
    // Written beside its place and renamed over it, so a reader never sees half a raster.
    const std::string temp = path + "." + std::to_string(g_serial++) + ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        WarnOnce("cannot write rasters to " + folder);
        return;
    }
    Header h{};
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.width = static_cast<uint32_t>(surface->w);
    h.height = static_cast<uint32_t>(surface->h);
    h.format = surface->format->format;
    h.key = key;
    bool good = std::fwrite(&h, sizeof h, 1, out) == 1;
    const size_t row = size_t(surface->w) * 4;
    for (int y = 0; good && y < surface->h; ++y)
        good = std::fwrite(static_cast<const Uint8*>(surface->pixels) + size_t(y) * surface->pitch, 1, row, out) == row;
    // fclose comes first in the expression so the file is closed even after a failed write; it
    // also reports buffered bytes that could not be flushed.
    good = std::fclose(out) == 0 && good;
    if (!good) {
        fs::remove(temp, ec);
        WarnOnce("cannot write rasters to " + folder + " (disk full?)");
        return;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return;
    }
    std::lock_guard hold(g_lock);
    // SetFolder may have switched folders during the write; the counters then belong to the new
    // one.
    if (folder != g_folder) return;
    g_bytes += sizeof h + row * size_t(surface->h);
    // The first store after SetFolder always counts the folder. The new file is already in place
    // by then, so the recount includes it.
    if (!g_counted || g_bytes > g_maxBytes) TrimLocked();
}

}  // namespace engine::RasterCache
