#pragma once
// Texture: a picture made at run time from pixels (jigsaw pieces, a greyscale copy), uploaded to
// the renderer the first time it is drawn and again after its pixels change.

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

    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }
    const PixelBuffer& pixels() const { return _pixels; }
    // Replaces the pixels; the next draw uploads them.
    void SetPixels(PixelBuffer pixels);

    // The renderer's texture, uploaded on first use (null when the pixels are empty).
    SDL_Texture* Get(SDL_Renderer* renderer);
    // Drops the renderer's copy (the renderer is going away).
    void Release();
    // True when no pixel is at all transparent (known once uploaded).
    bool opaque() const { return _opaque; }

private:
    PixelBuffer _pixels;
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _owner = nullptr;
    uint64_t _ownerId = 0;
    uint64_t _checkedGeneration = 0;  // RendererIds::Generation when the owner was last found alive
    bool _dirty = true;
    bool _opaque = false;
};

}  // namespace engine
