// The paint layer on its own: strokes of every width come out as felt-pen ink (even width, round
// ends and corners, no gaps or spikes at sharp turns), a dot is round, clearing brings the
// background back, a change of scale repaints what the layer holds, and the curve through
// unevenly spaced points stays near its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/PaintLayer.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::PaintLayer;
using engine::Vec2;

constexpr Color INK = Color::FromHex(0x1E88E5);
constexpr Color32 PAPER{255, 255, 255, 255};

// Distance from `p` to the polyline `line`.
float DistanceTo(const std::vector<Vec2>& line, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < line.size() || i == 0; ++i) {
        Vec2 a = line[i], b = line.size() > 1 ? line[i + 1] : line[i];
        Vec2 ab = b - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (p - (a + ab * t)).Length());
        if (line.size() == 1) break;
    }
    return best;
}

// An unattached layer of 8 x 6 world units on white, painted at 100 pixels per unit.
struct Layer {
    PaintLayer layer;
    Layer() {
        layer.size = {8, 6};
        layer.background = Color::White();
    }
    // The world point at the centre of pixel (x, y).
    Vec2 WorldOf(int x, int y) const { return {(static_cast<float>(x) + 0.5f) / 100 - 4, (static_cast<float>(y) + 0.5f) / 100 - 3}; }
    // Pixels that show ink (nearly the ink's colour) and pixels that show some of it.
    bool Inked(int x, int y) const {
        Color32 c = layer.GetPixel(x, y);
        return std::abs(c.r - 0x1E) < 8 && std::abs(c.g - 0x88) < 8 && std::abs(c.b - 0xE5) < 8;
    }
    bool Touched(int x, int y) const { return !(layer.GetPixel(x, y) == PAPER); }
};

struct Shape {
    const char* name;
    std::vector<Vec2> points;
};

// A turn of 160 degrees, a full reversal, and an arc of closely spaced points.
std::vector<Shape> Shapes() {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 40; ++i) {
        float a = static_cast<float>(i) * 0.12f;
        arc.push_back({std::cos(a) * (0.6f + 0.04f * static_cast<float>(i)), std::sin(a) * (0.6f + 0.04f * static_cast<float>(i))});
    }
    return {{"sharp turn", {{-2.5f, -1.5f}, {0, 1.5f}, {0.6f, -1.5f}}}, {"reversal", {{-2, 0}, {2, 0}, {-1, 0.0f}}}, {"spiral", arc}};
}

TEST(PaintLayerTest, StrokesHaveAnEvenWidthRoundCornersAndNoGapsOrSpikes) {
    for (float width : {0.1f, 0.25f, 0.5f}) {
        for (const Shape& shape : Shapes()) {
            SCOPED_TRACE(std::string(shape.name) + " at width " + std::to_string(width));
            Layer l;
            l.layer.Paint(shape.points, width, INK);
            l.layer.Rasterize(100);
            ASSERT_EQ(l.layer.pixelWidth(), 800);
            ASSERT_EQ(l.layer.pixelHeight(), 600);
            float r = width * 50;  // radius in pixels
            int gaps = 0, spikes = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    float d = DistanceTo(shape.points, l.WorldOf(x, y)) * 100;
                    if (d <= r - 1 && !l.Inked(x, y)) ++gaps;
                    if (d >= r + 1 && l.Touched(x, y)) ++spikes;
                }
            EXPECT_EQ(gaps, 0);
            EXPECT_EQ(spikes, 0);
        }
    }
}

TEST(PaintLayerTest, AOnePointStrokeIsARoundDot) {
    Layer l;
    l.layer.Paint({{1, 1}}, 0.4f, INK);
    l.layer.Rasterize(100);
    // Centre pixel (500, 400): ink within 19 pixels in every direction, paper beyond 21.
    for (int k = 0; k < 16; ++k) {
        float a = static_cast<float>(k) * 3.14159265f / 8;
        EXPECT_TRUE(l.Inked(500 + static_cast<int>(std::lround(std::cos(a) * 18)), 400 + static_cast<int>(std::lround(std::sin(a) * 18)))) << k;
        EXPECT_FALSE(l.Touched(500 + static_cast<int>(std::lround(std::cos(a) * 22)), 400 + static_cast<int>(std::lround(std::sin(a) * 22)))) << k;
    }
}

TEST(PaintLayerTest, ClearingBringsTheBackgroundBackAndAScaleChangeRepaints) {
    Layer l;
    l.layer.Paint({{-1, 0}, {1, 0}}, 0.2f, INK);
    l.layer.Rasterize(50);
    EXPECT_TRUE(l.Inked(200, 150));  // (0, 0) at 50 pixels per unit
    l.layer.Rasterize(100);
    EXPECT_EQ(l.layer.pixelWidth(), 800);
    EXPECT_TRUE(l.Inked(400, 300));
    EXPECT_EQ(l.layer.PixelAt({0, 0}), l.layer.GetPixel(400, 300));
    l.layer.Clear();
    l.layer.Rasterize(100);
    EXPECT_EQ(l.layer.strokeCount(), 0u);
    for (int x = 280; x < 520; x += 7) EXPECT_EQ(l.layer.GetPixel(x, 300), PAPER) << x;
    // A see-through layer shows nothing where nothing is painted, and paint over paint mixes.
    PaintLayer clear;
    clear.size = {2, 2};
    clear.Paint({{0, 0}}, 0.5f, Color::FromHex(0xFF0000, 0.5f));
    clear.Rasterize(100);
    EXPECT_EQ(clear.GetPixel(5, 5).a, 0);
    EXPECT_NEAR(clear.GetPixel(100, 100).a, 128, 1);
    EXPECT_EQ(clear.GetPixel(100, 100).r, 255);
}

TEST(PaintLayerTest, TheCurveThroughUnevenPointsEndsOnThemAndStaysNearTheirChords) {
    struct Case {
        Vec2 p0, p1, p2, p3;
    };
    for (const Case& c : {Case{{0, 0}, {0.02f, 0}, {3, 0}, {3.01f, 2}}, Case{{-2, -2}, {0, 0}, {0.05f, 0.05f}, {4, 0}},
                          Case{{0, 0}, {0, 0}, {1, 1}, {1, 1}}, Case{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}) {
        std::vector<Vec2> out;
        engine::AppendCurve(out, c.p0, c.p1, c.p2, c.p3, 0.05f);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), c.p2);
        float chord = (c.p2 - c.p1).Length();
        for (size_t i = 0; i < out.size(); ++i) {
            // Neighbouring points at most a step apart (a little over for the curve's bend) ...
            Vec2 prev = i == 0 ? c.p1 : out[i - 1];
            EXPECT_LE((out[i] - prev).Length(), std::max(0.05f, chord) * 1.01f);
            // ... and none far off the chord (no loops or overshoots).
            EXPECT_LE(DistanceTo({c.p1, c.p2}, out[i]), chord * 0.5f + 1e-4f);
        }
    }
}

}  // namespace
