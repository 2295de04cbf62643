// The raster widths a picture asks for as its shown width changes: exact while it keeps still,
// few and shared while it moves, one for a pulse that swells and shrinks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/Math.h"
#include "engine/render/RasterSizer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

struct SizeCase {
    const char* what;
    std::function<float(int)> width;  // shown width at frame i
    int frames;
    bool everyFrame;
    int mostRasters;   // distinct widths asked for over the frames
    int lastRaster;    // the width asked for in the last frame (0: not checked)
};

TEST(RasterSizerTest, WidthsAskedForAsTheShownWidthChanges) {
    auto pulse = [](int i) { return 667.0f * (1 + 0.04f * std::sin(2 * PI * i / 144.0f)); };
    const SizeCase cases[] = {
        {"still: its exact width", [](int) { return 300.4f; }, 60, true, 1, 300},
        {"a slow zoom, under a pixel a frame, then still", [](int i) { return 300.0f + 0.15f * std::min(i, 200); }, 240, true, 4, 330},
        {"a fast zoom, then still", [](int i) { return 400.0f + 3.0f * std::min(i, 60); }, 100, true, 10, 580},
        {"a pulse settles on one raster (after its first breath)", pulse, 600, true, 3, 0},
        {"drawn now and then: a small move is exact", [](int i) { return 200.0f + 0.3f * i; }, 5, false, 5, 201},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        RasterSizer sizer;
        std::set<int> asked;
        int last = 0;
        for (int i = 0; i < c.frames; ++i) {
            const float w = c.width(i);
            last = sizer.Pick(w, c.everyFrame);
            asked.insert(last);
            // Never drawn enlarged by more than a rounding; never from a raster too large.
            EXPECT_GE(last, static_cast<int>(std::lround(w)) - 1) << "frame " << i;
            EXPECT_LE(last, w * TextureCache::RASTER_HOLD + 1) << "frame " << i;
        }
        EXPECT_LE(static_cast<int>(asked.size()), c.mostRasters);
        if (c.lastRaster) {
            EXPECT_EQ(last, c.lastRaster);
        }
    }
}

TEST(RasterSizerTest, APulseAsksForOneWidthOnceItHasBreathedOnce) {
    RasterSizer sizer;
    std::set<int> later;
    for (int i = 0; i < 720; ++i) {
        const int raster = sizer.Pick(100.0f * (1 + 0.06f * std::sin(2 * PI * i / 78.0f)), true);
        if (i >= 78) later.insert(raster);
    }
    EXPECT_EQ(later.size(), 1u);
}

}  // namespace
