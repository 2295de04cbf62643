#pragma once
// TextureCache: textures of picture files keyed by file and drawn width. SVG pictures are
// rasterised at the width they are shown so they stay sharp; PNG pictures load once at their own
// size. Entries not drawn in the last rendered frame are released by ReleaseUnused (run by
// SceneManager::UnloadUnusedAssets).
//
// Pictures drawn as quads (GetPicture) know what they hold: a picture with wide clear margins is
// cropped to its content (less to fill every frame; renderers that place copies at fractional
// pixels only), and a picture without a single clear pixel
// is marked opaque so it can be drawn without blending.

#include <cstdint>
#include <string>
#include <unordered_map>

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
    // reuses a few textures instead of rasterising every frame.
    static int RasterWidth(float width, bool sizeChanging);

    // Whether GetPicture crops (on by default unless the renderer is SDL's software one, which
    // places copies at whole pixels: a cropped part would land on other pixels).
    void SetCropping(bool crops) { _crops = crops; }

    // Marks the start of a rendered frame (entries drawn from now on count as used).
    void BeginFrame() { ++_frame; }
    // Releases the entries not drawn in the last rendered frame.
    void ReleaseUnused();
    void Clear();
    size_t Count() const { return _entries.size(); }
    // Pictures rasterised since the cache was made (for tests and figures).
    int64_t LoadCount() const { return _loads; }

private:
    struct Entry {
        TexturePicture picture;
        int64_t lastUsed = 0;
    };
    Entry* Find(const std::string& artPath, int pixelWidth, bool crop);
    // Makes the texture of `s` (freed here), cropped when `crop` and worth it.
    TexturePicture Upload(SDL_Surface* s, bool crop);
    SDL_Renderer* _renderer;
    uint64_t _rendererId;
    bool _crops = false;
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<std::string, bool> _reported;
    int64_t _frame = 1;
    int64_t _loads = 0;
};

}  // namespace engine
