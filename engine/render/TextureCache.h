#pragma once
// TextureCache: textures of picture files keyed by file and drawn width. SVG pictures are
// rasterised at the width they are shown so they stay sharp; PNG pictures load once at their own
// size. Entries not drawn in the last rendered frame are released by ReleaseUnused (run by
// SceneManager::UnloadUnusedAssets); a new width of an SVG replaces its widths not drawn in this
// frame (at once when drawn here, once made when a worker makes it), so a zoom or a scale tween
// holds a few rasters, not one per step.
//
// Pictures drawn as quads (GetPicture) know what they hold: a picture with wide clear margins is
// cropped to its content (less to fill every frame; renderers that place copies at fractional
// pixels only), and a picture without a single clear pixel is marked opaque so it can be drawn
// without blending.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A rasterised picture: the texture holds the part `content` of a `width` x `height` raster
// (pixels, origin top-left); the rest of the raster is clear.
struct TexturePicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Rect content{};
    bool opaque = false;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture under data/art/ rasterised `pixelWidth` wide (SVG only; 0: own
    // size). Null when the picture is missing or unreadable (logged once per picture).
    // The whole raster (for meshes, whose UVs span the picture).
    SDL_Texture* Get(const std::string& artPath, int pixelWidth);
    // The same picture for drawing as a quad: cropped to its content when that saves much,
    // marked opaque when it is. Null when missing or unreadable.
    const TexturePicture* GetPicture(const std::string& artPath, int pixelWidth);
    // The width to rasterise for a picture shown `width` pixels wide: exact while its size is
    // steady; while it changes (a scale tween), the next of 8 steps per octave, so an animation
    // reuses a few textures instead of rasterising every frame. `previous` (the width asked for
    // in the last frame, 0: none) keeps serving a changing size it is at most RASTER_HOLD times,
    // so a picture that swells and shrinks settles on one raster instead of making two in turn.
    static int RasterWidth(float width, bool sizeChanging, int previous = 0);
    static constexpr float RASTER_HOLD = 1.3f;

    // Whether GetPicture crops (on by default unless the renderer is SDL's software one, which
    // places copies at whole pixels: a cropped part would land on other pixels).
    void SetCropping(bool crops) { _crops = crops; }

    // Preparing a scene before it is shown: between BeginPreparing and EndPreparing a picture
    // that is not cached yet is queued for the worker threads to rasterise instead of rasterised
    // here, and Get / GetPicture answer null for it. EndPreparing returns the keys of the
    // pictures asked for that are queued (by this scene or an earlier one); IsQueued tells when
    // each is there. FinishPrepared uploads what the workers have done (textures are made on
    // this thread only). A prepared picture stays cached until it is drawn, or for some 600
    // frames when it is not (a hidden part that never shows).
    void BeginPreparing();
    std::vector<std::string> EndPreparing();
    bool preparing() const { return _preparing; }
    bool IsQueued(const std::string& key) const;
    // Uploads finished pictures for up to `budgetMs` milliseconds; true when none is left queued.
    bool FinishPrepared(double budgetMs);
    // Threads that rasterise queued pictures side by side.
    static constexpr int WORKERS = 2;
    // The workers' niceness over the game's own (Linux).
    static constexpr int WORKER_NICENESS = 6;
    // Frames drawn every frame never rasterise: a picture wanted at a width not made yet (a
    // scale tween's next step, a popup's first showing) is queued for the worker and, until it
    // is there, the nearest width already made is drawn in its place (scaled to the same size),
    // or nothing when none is. Pictures of loading scenes are prepared before they show. A
    // queued width that a newer width of the picture replaced (a zoom moving on) is dropped, made
    // or not, and a stand-in goes as the width it stood for is uploaded.
    void SetRefining(bool refining) { _refining = refining; }
    // Holds the workers before their next job (tests: what a frame decides about a queued width
    // must not race the worker finishing it).
    void HoldWorkers(bool hold);

    // Marks the start of a rendered frame (entries drawn from now on count as used). Now and
    // then it releases the widths of an SVG that another width of it has replaced for a while
    // (a zoom's steps, a prepared width the scene never showed at): one raster per picture.
    void BeginFrame();
    // Releases the entries not drawn in the last rendered frame.
    void ReleaseUnused();
    void Clear();
    size_t Count() const { return _entries.size(); }
    // Bytes of the textures made (4 a pixel of their content).
    size_t Bytes() const;
    // The `count` largest textures made: their keys ("<file>@<width>") and bytes, largest first.
    std::vector<std::pair<std::string, size_t>> Largest(size_t count) const;
    // Pictures rasterised since the cache was made (for tests and figures), and of them those
    // rasterised while drawing (on this thread, not by the worker).
    int64_t LoadCount() const { return _loads; }
    int64_t DrawTimeLoadCount() const { return _drawTimeLoads; }

private:
    // Releases the rasters of the file and kind of `key` at other widths not drawn since frame
    // `usedSince` (prepared ones and those the worker makes stay); with `standInsToo`, also those
    // drawn since only in place of a width not made yet.
    void ReleaseOtherWidths(const std::string& key, int64_t usedSince, bool standInsToo = false);
    // Releases the widths of each SVG last drawn WIDTH_KEEP_FRAMES or more before its newest.
    void ReleaseReplacedWidths();
    // Drops the widths queued for the worker that another width of the same picture replaced in
    // the last frame (a zoom's earlier steps), made or not: they would never be drawn.
    void DropSupersededJobs();
    struct Entry {
        TexturePicture picture;
        int64_t lastUsed = 0;     // drawn, at its own width or standing in for another
        int64_t lastAsked = 0;    // asked for at its own width
        bool queued = false;     // the worker rasterises it
        bool undrawn = false;    // prepared and not drawn yet: kept by ReleaseUnused for a while
    };
    // A picture the worker rasterised and measured (content box and opacity), to upload here.
    struct Job {
        std::string key, file;
        int width = 0;
        bool crop = false;
        bool keep = false;  // a scene's prepared picture: its raster is kept on disk (RasterCache)
        SDL_Surface* surface = nullptr;
        TexturePicture measured;
    };
    // Whether the queued entry `key` was not asked for in the last frame while another width of
    // its picture was; `asked` holds the files and kinds asked for then (filled on first use).
    bool Superseded(const std::string& key, const Entry& e, std::optional<std::unordered_set<std::string>>& asked);
    Entry* Find(const std::string& artPath, int pixelWidth, bool crop);
    // The made entry of the same file and kind as `key` whose width is nearest; null when none.
    Entry* Nearest(const std::string& key);
    // Measures `s`: its content box (when `crop` and worth it) and whether it is opaque.
    TexturePicture Measure(SDL_Surface* s, bool crop) const;
    // Makes the texture of the measured `s` (freed here).
    void Upload(SDL_Surface* s, TexturePicture& picture);
    void WorkerLoop();
    void StopWorker();
    std::vector<std::thread> _workers;
    std::vector<std::string> _asked;  // queued keys asked for while preparing
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _todo, _done;
    // Prepared pictures to keep on disk once nothing else is queued (RasterCache).
    std::deque<std::pair<std::string, int>> _toKeep;
    bool _keeping = false;
    bool _stopping = false;
    bool _holding = false;
    bool _preparing = false;
    bool _refining = false;
    int _inFlight = 0;
    SDL_Renderer* _renderer;
    uint64_t _rendererId;
    bool _crops = false;
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<std::string, bool> _reported;
    int64_t _frame = 1;
    int64_t _loads = 0;
    int64_t _drawTimeLoads = 0;
};

}  // namespace engine
