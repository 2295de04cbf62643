#pragma once
// TextureCache: textures of picture files keyed by file and drawn width. SVG pictures are
// rasterised at the width they are shown so they stay sharp; PNG pictures load once at their own
// size. Entries not drawn in the last rendered frame are released by ReleaseUnused (run by
// SceneManager::UnloadUnusedAssets); a new width of an SVG replaces its widths not drawn in this
// frame at once, so a zoom or a scale tween holds a few rasters, not one per step.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture under data/art/ rasterised `pixelWidth` wide (SVG only; 0: own
    // size). Null when the picture is missing or unreadable (logged once per picture).
    SDL_Texture* Get(const std::string& artPath, int pixelWidth);
    // The width to rasterise for a picture shown `width` pixels wide: exact while its size is
    // steady; while it changes (a scale tween), the next of 8 steps per octave, so an animation
    // reuses a few textures instead of rasterising every frame.
    static int RasterWidth(float width, bool sizeChanging);

    // Marks the start of a rendered frame (entries drawn from now on count as used).
    void BeginFrame() { ++_frame; }
    // Releases the entries not drawn in the last rendered frame.
    void ReleaseUnused();
    void Clear();
    size_t Count() const { return _entries.size(); }
    // Pictures rasterised since the cache was made (for tests and figures).
    int64_t LoadCount() const { return _loads; }

private:
    // Releases the rasters of `file` (at any width) not drawn in this frame.
    void ReleaseOtherWidths(const std::string& file);
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    SDL_Renderer* _renderer;
    uint64_t _rendererId;
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<std::string, bool> _reported;
    int64_t _frame = 1;
    int64_t _loads = 0;
};

}  // namespace engine
