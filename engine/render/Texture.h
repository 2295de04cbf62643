#pragma once
// Texture: a picture made at run time from pixels (jigsaw pieces, a greyscale copy), uploaded to
// the renderer the first time it is drawn and again after its pixels change. A texture asked to
// release its pixels once uploaded keeps only the renderer's copy (half the memory): from then
// on it is drawn by that renderer alone and its pixels() are empty.

#include <cstdint>
#include <memory>

#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    explicit Texture(PixelBuffer pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Makes a shared texture holding `pixels`.
    static std::shared_ptr<Texture> Create(PixelBuffer pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    // The pixels (empty once released after the upload).
    const PixelBuffer& pixels() const { return _pixels; }
    // Replaces the pixels; the next draw uploads them (and releases them again when asked to).
    void SetPixels(PixelBuffer pixels);
    // Frees the pixels as soon as the renderer holds them (at once when it already does).
    void ReleasePixelsOnceUploaded();
    bool pixelsReleased() const { return _released; }

    // The renderer's texture, uploaded on first use (null when the pixels are empty).
    SDL_Texture* Get(SDL_Renderer* renderer);
    // Drops the renderer's copy (the renderer is going away).
    void Release();
    // True when no pixel is at all transparent (known once uploaded).
    bool opaque() const { return _opaque; }

private:
    PixelBuffer _pixels;
    int _width = 0, _height = 0;
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _owner = nullptr;
    uint64_t _ownerId = 0;
    uint64_t _checkedGeneration = 0;  // RendererIds::Generation when the owner was last found alive
    bool _dirty = true;
    bool _opaque = false;
    bool _releaseOnUpload = false;
    bool _released = false;
    bool _reportedLost = false;
};

}  // namespace engine
