#pragma once
// PixelBuffer: a picture in RGBA memory for cutting and composing pictures at run time (the
// jigsaw cutter, say). Pixels are addressed (x, y) with (0, 0) at the bottom-left corner, as
// texture pixels are read; rows are stored bottom row first.

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace engine {

// Storage of pixels: taken zeroed from the system (calloc), so a large transparent picture costs
// no writes, and the pages of its untouched parts are never faulted in.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(size_t n);
    void deallocate(T* p, size_t n) { FreeZeroedPixels(p, (n ? n : 1) * sizeof(T)); }
    // A value made without arguments is the zero the memory already holds (pixels are aggregates).
    template <class U> void construct(U*) {}
    template <class U, class... A> void construct(U* p, A&&... args) { ::new (static_cast<void*>(p)) U(std::forward<A>(args)...); }
    template <class U> bool operator==(const ZeroedAllocator<U>&) const { return true; }
};

// Large blocks come straight from the system in huge pages where it allows them.
void* AllocateZeroedPixels(size_t bytes);
void FreeZeroedPixels(void* p, size_t bytes);

template <class T>
T* ZeroedAllocator<T>::allocate(size_t n) {
    if (void* p = AllocateZeroedPixels((n ? n : 1) * sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
}

class PixelBuffer {
public:
    using Pixels = std::vector<Color32, ZeroedAllocator<Color32>>;

    PixelBuffer() = default;
    // A picture of `width` x `height` pixels, all `fill`.
    PixelBuffer(int width, int height, Color32 fill = {});

    // Loads a picture under data/art/ ("showcase/heart" tries .svg, then .png). An SVG is drawn
    // `width` pixels wide (0: its own size). None, with a log line, when it cannot be read.
    static std::optional<PixelBuffer> Load(std::string_view artPath, int width = 0);
    // Copies an SDL surface of any format (top row first).
    static std::optional<PixelBuffer> FromSurface(SDL_Surface* surface);
    // Decodes PNG bytes; none when they are not a picture.
    static std::optional<PixelBuffer> DecodePng(const std::vector<uint8_t>& bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }

    // The pixel at (x, y); fully transparent outside the picture.
    Color32 GetPixel(int x, int y) const;
    // Sets one pixel; writes outside the picture are ignored.
    void SetPixel(int x, int y, Color32 c);
    // Bilinear sample at texture coordinates u, v in 0..1 (v = 0 is the bottom edge).
    Color GetPixelBilinear(float u, float v) const;
    // Fills the whole picture.
    void Fill(Color32 c);

    // A copy resized with bilinear filtering.
    PixelBuffer Resized(int newWidth, int newHeight) const;
    // A copy turned counter-clockwise by a multiple of 90 degrees (90, 180, 270; others are rounded).
    PixelBuffer Rotated(int degrees) const;

    // PNG encoding and files.
    std::vector<uint8_t> EncodePng() const;
    bool SavePng(const std::string& filePath) const;

    // A new ARGB8888 surface with the top row first; the caller frees it.
    SDL_Surface* ToSurface() const;

    // All pixels, bottom row first.
    const Pixels& pixels() const { return _pixels; }
    Pixels& pixels() { return _pixels; }

private:
    int _width = 0, _height = 0;
    Pixels _pixels;
};

}  // namespace engine
