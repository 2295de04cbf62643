#include "engine/render/RasterSizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// A move of the shown width at most this (pixels) is rounding, not motion.
constexpr float STILL_PIXELS = 0.05f;
// A move since the last draw that makes a picture drawn now and then change size.
constexpr float MOVED_PIXELS = 0.5f;
}  // namespace

int RasterSizer::Pick(float width, bool everyFrame) {
    const float moved = _last >= 0 ? std::fabs(width - _last) : 0.0f;
    _last = width;
    bool changing = moved > MOVED_PIXELS;
    if (everyFrame) {
        // A slow move (a slow zoom, a pulse about to turn) goes on for a while; after a jump the
        // new size is steady at once.
        const bool slow = moved > STILL_PIXELS && !changing;
        _sinceSlow = slow ? 0 : std::min(_sinceSlow + 1, STEADY_FRAMES);
        changing = changing || slow || _sinceSlow < STEADY_FRAMES;
    }
    _raster = TextureCache::RasterWidth(width, changing, everyFrame && changing ? _raster : 0);
    return _raster;
}

}  // namespace engine
