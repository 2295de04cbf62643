// The house's pictures keep the sizes and clear areas the house is laid out with, and the hiding
// spots lie inside their rooms.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/SourceDir.h"
#include "engine/render/PixelBuffer.h"

using engine::PixelBuffer;

namespace {

// Loads a picture `width` pixels wide (0: its own size); fails the test when it cannot be read.
PixelBuffer Picture(const std::string& path, int width = 0) {
    // GoogleTest's ASSERT macros need a function that returns void, so this uses EXPECT and hands
    // back an empty picture. The test is marked as failed and the caller goes on with that
    // picture.
    auto pixels = PixelBuffer::Load(path, width);
    EXPECT_TRUE(pixels) << path;
    return pixels ? *pixels : PixelBuffer();
}

// Alpha at (x, y) counted from the top-left, as the pictures are drawn.
int AlphaFromTop(const PixelBuffer& p, int x, int y) { return p.GetPixel(x, p.height() - 1 - y).a; }

// The number of pixels in the rows [y0, y1) (from the top) whose alpha is at least `alpha`.
int CountAtLeast(const PixelBuffer& p, int x0, int x1, int y0, int y1, int alpha) {
    // Columns are half-open like the rows, so a full area counts (x1 - x0) * (y1 - y0) pixels. A
    // threshold of 1 finds anything visible at all, 255 only what is fully opaque.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += AlphaFromTop(p, x, y) >= alpha;
    return n;
}

// The tests below walk through this list, and the last one compares it with the ids in spots.json,
// so a new room has to be added in both places.
const char* const ROOMS[] = {"garage", "xray", "lab", "nursery", "reception", "op",
                             "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"};

TEST(HouseArt, PicturesAreAsLargeAsTheyStandInTheHouse) {
    // 100 picture pixels are one world unit.
    struct Case {
        std::string path;
        int width, height;
    };
    // At that scale a room of 1920 by 1080 is 19.2 by 10.8 units, and a slab of 2080 by 60 is 20.8
    // by 0.6.
    std::vector<Case> cases = {
        {"house/building/wall", 80, 1140},       {"house/building/wall_open", 80, 1140},
        {"house/building/wall_gate", 80, 1140},  {"house/building/slab", 2080, 60},
        {"house/building/roof_left", 2080, 360}, {"house/building/roof_right", 2080, 360},
        {"house/building/ground", 10000, 1360},  {"house/room_highlight", 1920, 1080},
        {"house/rooms/reception_front", 1920, 1080},
        {"house/sky/blue", 1920, 1080},          {"house/sky/yellow", 1920, 1080},
        {"house/sky/pink", 1920, 1080},          {"house/radio", 140, 100},
        {"house/vehicles/ambulance", 600, 300},  {"house/vehicles/helicopter", 700, 300},
        {"house/vehicles/helicopter_rotor", 650, 60}, {"house/vehicles/boat", 600, 250},
        {"ui/button_home", 160, 160},            {"ui/button_zoom_out", 160, 160},
    };
    for (const char* room : ROOMS) cases.push_back({std::string("house/rooms/") + room, 1920, 1080});
    for (const Case& c : cases) {
        PixelBuffer p = Picture(c.path);
        EXPECT_EQ(p.width(), c.width) << c.path;
        EXPECT_EQ(p.height(), c.height) << c.path;
    }
}

// Works on pictures reduced to a tenth, 192 by 108, which keeps the pixel loops short.
TEST(HouseArt, RoomsAreOpaqueExceptTheSkyOverTheRoof) {
    for (const char* room : ROOMS) {
        PixelBuffer p = Picture(std::string("house/rooms/") + room, 192);
        ASSERT_EQ(p.height(), 108) << room;
        // The upper count takes the top half, rows 0 to 53; the lower one takes the bottom 28
        // rows, 80 to 107.
        int upper = CountAtLeast(p, 0, 192, 0, 54, 255), lower = CountAtLeast(p, 0, 192, 80, 108, 255);
        EXPECT_EQ(lower, 192 * 28) << room << ": the floor covers the room's width";
        // The helipad may have at most a fifth of its upper half opaque, fewer than 2073 of 10368
        // pixels. Every other room must be opaque in all 20736, as a single clear pixel would show
        // as a seam.
        if (std::string(room) == "helipad")
            EXPECT_LT(upper, 192 * 54 / 5) << "the sky shows over the roof";
        else
            EXPECT_EQ(CountAtLeast(p, 0, 192, 0, 108, 255), 192 * 108) << room << " is opaque, seams included";
    }
}

TEST(HouseArt, OverlaysLeaveTheirMiddleClear) {
    PixelBuffer frame = Picture("house/room_highlight", 192);
    // With a threshold of 1 even a faint glow in columns 30 to 161 and rows 20 to 87 fails the
    // test.
    EXPECT_EQ(CountAtLeast(frame, 30, 162, 20, 88, 1), 0) << "the highlight's middle is clear";
    EXPECT_GT(AlphaFromTop(frame, 96, 5), 200) << "its frame glows along the edge";
    PixelBuffer desk = Picture("house/rooms/reception_front", 192);
    // The upper 40 rows must be empty, or the picture would cover more than its desk.
    EXPECT_EQ(CountAtLeast(desk, 0, 192, 0, 40, 1), 0) << "only the desk is drawn over the boss";
    EXPECT_EQ(AlphaFromTop(desk, 140, 75), 255) << "the desk";
}

TEST(HouseArt, TheGroundIsClearAboveTheGrassWhereTheHouseStands) {
    // 10 px a unit: the grass line is 34 px below the top, the house covers x 196..804.
    PixelBuffer ground = Picture("house/building/ground", 1000);
    ASSERT_EQ(ground.height(), 136);
    // The checks stop at row 30 and start again at row 40, which leaves room for the uneven edge
    // of the grass around row 34.
    EXPECT_EQ(CountAtLeast(ground, 200, 800, 0, 30, 1), 0) << "nothing stands in front of the house";
    EXPECT_EQ(CountAtLeast(ground, 0, 1000, 40, 136, 255), 1000 * 96) << "grass and soil below the line";
    // Without this an empty strip above the grass would pass too. Only the left side is looked at.
    EXPECT_GT(CountAtLeast(ground, 0, 190, 0, 30, 255), 0) << "trees and hills beside the house";
}

TEST(HouseArt, EveryRoomHasSpotsOfEachSizeInsideIt) {
    std::ifstream file(SourceDir() + "/data/art/house/rooms/spots.json");
    ASSERT_TRUE(file);
    nlohmann::json spots = nlohmann::json::parse(file);
    std::set<std::string> ids;
    for (auto& [id, list] : spots.items()) ids.insert(id);
    // Comparing whole sets finds a room without spots as well as spots for a room that does not
    // exist.
    EXPECT_EQ(ids, std::set<std::string>(std::begin(ROOMS), std::end(ROOMS)));
    // The side of the square, in world units, that a spot of each size needs.
    const std::map<std::string, float> extent = {{"Small", 0.6f}, {"Medium", 1.0f}, {"Large", 1.6f}};
    for (const char* room : ROOMS) {
        std::set<std::string> sizes;
        // Must come before spots[room], since operator[] on this non-const object would add a
        // missing room as null.
        ASSERT_TRUE(spots.contains(room)) << room;
        for (const auto& spot : spots[room]) {
            std::string size = spot.at("size");
            ASSERT_TRUE(extent.count(size)) << room << ": " << size;
            sizes.insert(size);
            // A spot's x is its middle and its y its lower edge, so the square reaches from x -
            // e/2 to x + e/2 and from y to y + e. The limits are half a room, 9.6 and 5.4: a Large
            // spot at x = 8.5 reaches 9.3 and fits, one at 9 reaches 9.8 and fails.
            float x = spot.at("x"), y = spot.at("y"), e = extent.at(size);
            EXPECT_LE(std::abs(x) + e / 2, 9.6f) << room << " x=" << x;
            EXPECT_GE(y, -5.4f) << room << " y=" << y;
            EXPECT_LE(y + e, 5.4f) << room << " y=" << y;
        }
        EXPECT_GE(spots[room].size(), 6u) << room;
        // Unknown sizes have already stopped the test, so three different ones mean all three.
        EXPECT_EQ(sizes.size(), 3u) << room << " has places of every size";
    }
}

}  // namespace
