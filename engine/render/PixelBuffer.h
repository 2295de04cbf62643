#pragma once
// PixelBuffer: a picture in RGBA memory for cutting and composing pictures at run time (the
// jigsaw cutter, say). Pixels are addressed (x, y) with (0, 0) at the bottom-left corner, as
// texture pixels are read; rows are stored bottom row first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace engine {

class PixelBuffer {
public:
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
    const std::vector<Color32>& pixels() const { return _pixels; }
    std::vector<Color32>& pixels() { return _pixels; }

private:
    int _width = 0, _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace engine
