#pragma once
// Small pictures and joint masks for the jigsaw cutter's tests.

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace puzzletest {

// A picture whose every pixel differs from its neighbours, so a misplaced pixel shows.
inline std::shared_ptr<engine::Texture> NoisePicture(int width, int height, uint32_t seed = 7) {
    engine::PixelBuffer p(width, height);
    uint32_t s = seed;
    for (auto& c : p.pixels()) {
        s = s * 1664525u + 1013904223u;
        c = {static_cast<uint8_t>(s >> 24), static_cast<uint8_t>(s >> 16), static_cast<uint8_t>(s >> 8), 255};
    }
    return engine::Texture::Create(std::move(p));
}

// A white square mask with the dark shape of a left-pointing knob: a disc of `radius` (as a
// share of the side) on a neck that reaches the right edge.
inline std::shared_ptr<engine::Texture> KnobMask(int side, float radius = 0.3f, int height = 0) {
    if (height == 0) height = side;
    engine::PixelBuffer m(side, height, {255, 255, 255, 255});
    float cx = side * 0.45f, cy = height * 0.5f, r = side * radius;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < side; ++x) {
            bool disc = std::hypot(x + 0.5f - cx, y + 0.5f - cy) < r;
            bool neck = x + 0.5f > cx && std::abs(y + 0.5f - cy) < r * 0.55f;
            if (disc || neck) m.SetPixel(x, y, {40, 30, 30, 255});
        }
    return engine::Texture::Create(std::move(m));
}

}  // namespace puzzletest
