#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RendererIds.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer), _rendererId(RendererIds::Of(renderer)) {
    // SDL's software renderer truncates copies to whole pixels, so a cropped part would land on
    // other pixels than the whole raster did: it draws whole rasters.
    SDL_RendererInfo info;
    _crops = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

TextureCache::~TextureCache() {
    StopWorker();
    Clear();
}

int TextureCache::RasterWidth(float width, bool sizeChanging, int previous) {
    if (!(width >= 1)) return 1;  // also not a number
    if (!(width < MAX_RASTER_SIDE)) return MAX_RASTER_SIDE;
    if (!sizeChanging) return static_cast<int>(std::lround(width));
    if (previous >= width && previous <= width * RASTER_HOLD) return previous;
    float step = std::ceil(std::log2(width) * 8.0f) / 8.0f;
    return static_cast<int>(std::ceil(std::exp2(step)));
}

namespace {
// Frames a prepared picture that was never drawn survives ReleaseUnused (about 10 s at 60 fps).
constexpr int64_t PREPARED_KEEP_FRAMES = 600;
// A crop pays when it drops at least this part of a picture's pixels.
constexpr double CROP_SAVING = 0.10;
// Clear pixels kept around the content, so filtering at its edges samples what it did before.
constexpr int CROP_MARGIN = 2;
// Frames a width of an SVG survives once another width of it is drawn instead, and how often
// that is checked.
constexpr int64_t WIDTH_KEEP_FRAMES = 30;
constexpr int64_t WIDTH_SWEEP_FRAMES = 30;
// A scene's preparation lasts 3 s at most.
constexpr int64_t PREPARE_MAX_FRAMES = 180;
// The file and kind of a key "<file>@<width>" (or '#').
std::string_view StemOf(const std::string& key) { return std::string_view(key.data(), key.find_last_of("@#") + 1); }
}  // namespace

void TextureCache::BeginFrame() {
    if (++_frame % WIDTH_SWEEP_FRAMES == 0) ReleaseReplacedWidths();
}

void TextureCache::ReleaseReplacedWidths() {
    std::unordered_map<std::string, int64_t> newest;
    for (auto& [key, e] : _entries) {
        if (e.queued || e.undrawn) continue;
        int64_t& last = newest[std::string(StemOf(key))];
        last = std::max(last, e.lastUsed);
    }
    for (auto it = _entries.begin(); it != _entries.end();) {
        const Entry& e = it->second;
        auto found = newest.find(std::string(StemOf(it->first)));
        // A prepared width waits out its scene's preparation before another width replaces it.
        const int64_t keep = e.undrawn ? PREPARE_MAX_FRAMES : WIDTH_KEEP_FRAMES;
        if (!e.queued && found != newest.end() && found->second - e.lastUsed >= keep) {
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

TexturePicture TextureCache::Measure(SDL_Surface* s, bool crop) const {
    TexturePicture p;
    p.width = s->w;
    p.height = s->h;
    p.content = {0, 0, s->w, s->h};
    // Scanned in its own format when it has 32-bit pixels with alpha (uploading the surface as
    // it came keeps SDL's blending exactly as before), else in a converted copy.
    SDL_Surface* scan = s->format->BytesPerPixel == 4 && s->format->Amask ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!scan) return p;
    // The box of pixels that are not wholly clear, and whether any pixel is not wholly opaque.
    const Uint32 mask = scan->format->Amask;
    int x0 = scan->w, y0 = scan->h, x1 = -1, y1 = -1;
    bool opaque = true;
    for (int y = 0; y < scan->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scan->pixels) + y * scan->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < scan->w; ++x) {
            Uint32 a = row[x] & mask;
            if (a != mask) opaque = false;
            if (a != 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    p.opaque = opaque;
    if (crop && x1 >= 0 && s->format->BytesPerPixel == 4) {
        SDL_Rect box{std::max(0, x0 - CROP_MARGIN), std::max(0, y0 - CROP_MARGIN), 0, 0};
        box.w = std::min(s->w, x1 + 1 + CROP_MARGIN) - box.x;
        box.h = std::min(s->h, y1 + 1 + CROP_MARGIN) - box.y;
        if (static_cast<double>(box.w) * box.h <= (1.0 - CROP_SAVING) * s->w * s->h) p.content = box;
    }
    if (scan != s) SDL_FreeSurface(scan);
    return p;
}

void TextureCache::Upload(SDL_Surface* s, TexturePicture& p) {
    SDL_Surface* part = s;
    if (p.content.w != s->w || p.content.h != s->h) {
        part = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(s->pixels) + p.content.y * s->pitch + p.content.x * 4, p.content.w,
                                                  p.content.h, 32, s->pitch, s->format->format);
    }
    if (part) {
        p.texture = SDL_CreateTextureFromSurface(_renderer, part);
        RendererIds::NoteTextureMade();
        if (part != s) SDL_FreeSurface(part);
    }
    SDL_FreeSurface(s);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        ++_loads;
    }
}

TextureCache::Entry* TextureCache::Find(const std::string& artPath, int pixelWidth, bool crop) {
    auto file = LocateArt(artPath);
    if (!file) {
        if (!_reported[artPath]) Log::Error("[TextureCache::Get] Picture not found: {0}", artPath);
        _reported[artPath] = true;
        return nullptr;
    }
    bool svg = IsSvgFile(*file);
    int width = svg ? pixelWidth : 0;
    std::string key = *file;
    key += crop ? '@' : '#';
    key += std::to_string(width);
    auto queue = [&](Entry& e) {
        e.queued = true;
        std::lock_guard lock(_mutex);
        if (_workers.empty())
            for (int i = 0; i < WORKERS; ++i) _workers.emplace_back([this] { WorkerLoop(); });
        Job job;
        job.key = key;
        job.file = *file;
        job.width = width;
        job.crop = crop && _crops;
        job.keep = _preparing && svg;
        _todo.push_back(std::move(job));
        ++_inFlight;
        _wake.notify_one();
    };
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        Entry& e = it->second;
        if (_preparing) {
            if (!e.queued) return &e;
            _asked.push_back(key);
            return nullptr;
        }
        e.lastUsed = e.lastAsked = _frame;
        e.undrawn = false;
        if (!e.queued) return &e;
        if (_refining) return Nearest(key);
        e.queued = false;  // needed now: drawn here, the worker's copy is dropped
    }
    Entry& e = _entries[key];
    e.lastUsed = e.lastAsked = _frame;
    if (_preparing) {
        e.undrawn = true;
        queue(e);
        _asked.push_back(key);
        return nullptr;
    }
    if (_refining) {
        // Made by the worker: meanwhile the nearest width stands in, or nothing for a picture
        // never made yet (it shows a frame or two later, and no frame waits for it).
        queue(e);
        return Nearest(key);
    }
    if (svg) ReleaseOtherWidths(key, _frame);
    if (SDL_Surface* s = LoadPictureSurface(*file, width)) {
        e.picture = Measure(s, crop && _crops);
        Upload(s, e.picture);
        ++_drawTimeLoads;
    }
    if (!e.picture.texture && !_reported[artPath]) {
        Log::Error("[TextureCache::Get] Cannot read {0}: {1}", *file, SDL_GetError());
        _reported[artPath] = true;
    }
    return &e;
}

TextureCache::Entry* TextureCache::Nearest(const std::string& key) {
    // Keys are "<file>@<width>" (or '#'): the same file and kind, another width, already made.
    const size_t cut = key.find_last_of("@#");
    const std::string_view stem(key.data(), cut + 1);
    const int width = std::atoi(key.c_str() + cut + 1);
    Entry* best = nullptr;
    int bestDistance = 0;
    for (auto& [other, e] : _entries) {
        if (e.queued || !e.picture.texture || other.size() <= stem.size() || std::string_view(other).substr(0, stem.size()) != stem) continue;
        if (other.find_first_of("@#", stem.size()) != std::string::npos) continue;
        int distance = std::abs(std::atoi(other.c_str() + stem.size()) - width);
        if (!best || distance < bestDistance) {
            best = &e;
            bestDistance = distance;
        }
    }
    if (best) best->lastUsed = _frame;
    return best;
}

void TextureCache::WorkerLoop() {
#ifdef __linux__
    // Below the frame: on two cores the workers, the game and the display share the processors,
    // and a raster made a frame later costs less than a frame shown late.
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0) setpriority(PRIO_PROCESS, self, std::min(nice + WORKER_NICENESS, 19));
#endif
    std::unique_lock lock(_mutex);
    while (true) {
        // Pictures asked for come first; keeping rasters on disk waits until none is queued and
        // is done by one worker at a time.
        _wake.wait(lock, [this] { return _stopping || (!_holding && (!_todo.empty() || (!_toKeep.empty() && !_keeping))); });
        if (_stopping) return;
        if (_todo.empty()) {
            auto [file, width] = std::move(_toKeep.front());
            _toKeep.pop_front();
            _keeping = true;
            lock.unlock();
            // Made again rather than held since its upload: the raster's memory is not kept
            // for the write, and the write does not delay the scene it was made for.
            if (!RasterCache::Has(file, width))
                if (SDL_Surface* s = LoadPictureSurface(file, width)) {
                    RasterCache::Store(file, width, s);
                    SDL_FreeSurface(s);
                }
            lock.lock();
            _keeping = false;
            _wake.notify_all();
            continue;
        }
        Job job = std::move(_todo.front());
        _todo.pop_front();
        lock.unlock();
        // A scene's pictures come from the disk when an earlier run kept them.
        if (IsSvgFile(job.file)) job.surface = RasterCache::Load(job.file, job.width);
        bool keep = false;
        if (!job.surface) {
            job.surface = LoadPictureSurface(job.file, job.width);
            keep = job.keep && job.surface && RasterCache::Enabled();
        }
        if (job.surface) job.measured = Measure(job.surface, job.crop);
        lock.lock();
        if (keep) _toKeep.emplace_back(job.file, job.width);
        _done.push_back(std::move(job));
    }
}

bool TextureCache::Superseded(const std::string& key, const Entry& e, std::optional<std::unordered_set<std::string>>& asked) {
    // Prepared widths wait for their scene; a width asked for in the last frame is still wanted.
    if (e.undrawn || e.lastAsked >= _frame - 1) return false;
    if (!asked) {
        asked.emplace();
        for (const auto& [other, o] : _entries)
            if (o.lastAsked >= _frame - 1) asked->emplace(StemOf(other));
    }
    return asked->count(std::string(StemOf(key))) > 0;
}

void TextureCache::HoldWorkers(bool hold) {
    {
        std::lock_guard lock(_mutex);
        _holding = hold;
    }
    _wake.notify_all();
}

void TextureCache::DropSupersededJobs() {
    std::optional<std::unordered_set<std::string>> asked;
    std::lock_guard lock(_mutex);
    for (auto job = _todo.begin(); job != _todo.end();) {
        auto it = _entries.find(job->key);
        if (it != _entries.end() && it->second.queued && Superseded(job->key, it->second, asked)) {
            _entries.erase(it);
            job = _todo.erase(job);
            --_inFlight;
        } else {
            ++job;
        }
    }
}

void TextureCache::BeginPreparing() {
    _preparing = true;
    _asked.clear();
}

std::vector<std::string> TextureCache::EndPreparing() {
    _preparing = false;
    return std::move(_asked);
}

bool TextureCache::IsQueued(const std::string& key) const {
    auto it = _entries.find(key);
    return it != _entries.end() && it->second.queued;
}

bool TextureCache::FinishPrepared(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    DropSupersededJobs();
    std::optional<std::unordered_set<std::string>> asked;
    while (true) {
        Job job;
        {
            std::lock_guard lock(_mutex);
            if (_done.empty()) return _inFlight == 0;
            if ((SDL_GetPerformanceCounter() - start) / perMs >= budgetMs) return false;
            job = std::move(_done.front());
            _done.pop_front();
            --_inFlight;
        }
        auto it = _entries.find(job.key);
        if (it == _entries.end() || !it->second.queued) {
            if (job.surface) SDL_FreeSurface(job.surface);  // drawn meanwhile, or cleared
            continue;
        }
        if (Superseded(job.key, it->second, asked)) {
            if (job.surface) SDL_FreeSurface(job.surface);
            _entries.erase(it);
            continue;
        }
        Entry& e = it->second;
        e.queued = false;
        e.picture = job.measured;
        if (job.surface) Upload(job.surface, e.picture);
        else Log::Error("[TextureCache::Get] Cannot read {0}: {1}", job.file, SDL_GetError());
        // The widths that stood in for it go before the frame draws it instead, so a zoom holds
        // one raster per picture, not the last step's as well; widths drawn at their own size
        // in the last frame stay.
        if (IsSvgFile(job.file) && !e.undrawn) ReleaseOtherWidths(job.key, _frame - 1, true);
    }
}

void TextureCache::StopWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _todo.clear();
        _toKeep.clear();
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
    _workers.clear();
    for (Job& job : _done)
        if (job.surface) SDL_FreeSurface(job.surface);
    _done.clear();
    _inFlight = 0;
}

SDL_Texture* TextureCache::Get(const std::string& artPath, int pixelWidth) {
    Entry* e = Find(artPath, pixelWidth, false);
    return e ? e->picture.texture : nullptr;
}

const TexturePicture* TextureCache::GetPicture(const std::string& artPath, int pixelWidth) {
    Entry* e = Find(artPath, pixelWidth, true);
    return e && e->picture.texture ? &e->picture : nullptr;
}

void TextureCache::ReleaseOtherWidths(const std::string& key, int64_t usedSince, bool standInsToo) {
    // Keys are "<file>@<width>" (or '#'): the same file and kind at other widths.
    const size_t cut = key.find_last_of("@#");
    const std::string_view stem(key.data(), cut + 1);
    for (auto it = _entries.begin(); it != _entries.end();) {
        const Entry& e = it->second;
        const bool sameKind = it->first.size() > stem.size() && std::string_view(it->first).substr(0, stem.size()) == stem &&
                              it->first.find_first_of("@#", stem.size()) == std::string::npos;
        const int64_t drawn = standInsToo ? e.lastAsked : e.lastUsed;
        if (sameKind && it->first != key && drawn < usedSince && !e.queued && !e.undrawn) {
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ReleaseUnused() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A prepared picture is kept for the showing of its scene, not for ever: one still not
        // drawn a while after it was prepared (a hidden part never shown) goes too.
        const bool keep = it->second.undrawn && _frame - it->second.lastUsed < PREPARED_KEEP_FRAMES;
        if (it->second.lastUsed < _frame && !keep) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureCache::Bytes() const {
    size_t bytes = 0;
    for (const auto& [key, entry] : _entries)
        if (entry.picture.texture) bytes += size_t(entry.picture.content.w) * size_t(entry.picture.content.h) * 4;
    return bytes;
}

std::vector<std::pair<std::string, size_t>> TextureCache::Largest(size_t count) const {
    std::vector<std::pair<std::string, size_t>> all;
    for (const auto& [key, entry] : _entries)
        if (entry.picture.texture) all.emplace_back(key, size_t(entry.picture.content.w) * size_t(entry.picture.content.h) * 4);
    const size_t n = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + n, all.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    all.resize(n);
    return all;
}

void TextureCache::Clear() {
    // Textures of a renderer that is gone went with it.
    bool live = RendererIds::Of(_renderer) == _rendererId;
    for (auto& [key, e] : _entries)
        if (e.picture.texture && live) SDL_DestroyTexture(e.picture.texture);
    _entries.clear();
}

}  // namespace engine
