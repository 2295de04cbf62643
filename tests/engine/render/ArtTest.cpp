// Picture sizes come from the files' headers and agree with what the decoders draw.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Resources.h"
#include "engine/render/Art.h"
#include "engine/render/PixelBuffer.h"

namespace fs = std::filesystem;

// Walks the whole data root and compares two routes to a picture's size: PictureSizeOf on the
// file, and the surface that LoadPictureSurface draws. A requested width of 0 asks for the
// picture's own size, so the two must agree exactly.
TEST(ArtTest, EveryShippedPictureHasTheSizeItIsDrawnAt) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(engine::Resources::DataRoot()))) {
        std::string ext = entry.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        std::string file = entry.path().string();
        SCOPED_TRACE(file);
        auto size = engine::PictureSizeOf(file);
        ASSERT_TRUE(size);
        SDL_Surface* drawn = engine::LoadPictureSurface(file, 0);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(size->width, drawn->w);
        EXPECT_EQ(size->height, drawn->h);
        SDL_FreeSurface(drawn);
        ++checked;
    }
    // Without this count the test would pass on an empty data root, because the loop would check
    // nothing.
    EXPECT_GT(checked, 20);
}

TEST(ArtTest, SvgSizesFromTheRootElement) {
    struct Case { const char* name; const char* svg; int width, height; };
    // Each entry is an opening svg tag and the size expected from it. An inch is 96 pixels and
    // 72pt is also an inch, so both sides of the third case give 96. In the fourth, stroke-width
    // must not be taken for width. The viewBox "10,10,200,50" gives 200 x 50, since its last two
    // numbers are a size and not a far corner.
    const Case cases[] = {
        {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120" viewBox="0 0 30 12">)", 300, 120},
        {"pixels and single quotes", "<?xml version='1.0'?>\n<svg width='64px' height = '48px'>", 64, 48},
        {"inches and points", R"(<svg height="1in" width="72pt">)", 96, 96},
        {"no width: the viewBox", R"(<svg viewBox="0 0 520 480" stroke-width="4">)", 520, 480},
        {"relative size: the viewBox", R"(<svg width="100%" height="100%" viewBox="10,10,200,50">)", 200, 50},
        {"fractions round up", R"(<svg width="10.2" height="7.5">)", 11, 8},
    };
    fs::path dir = fs::temp_directory_path() / ("rh-art-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / ("case" + std::to_string(n++) + ".svg");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is measured. The rect's width of 5 is a decoy: the size has to come from the root
        // element.
        std::ofstream(file) << c.svg << "<rect width=\"5\" height=\"5\"/></svg>\n";
        auto size = engine::PictureSizeOf(file.string());
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
    // With no width or height and a viewBox that doesn't parse, there is no size to give, so the
    // result is empty.
    std::ofstream(dir / "broken.svg") << "<svg viewBox=\"0 0 x\">";
    EXPECT_FALSE(engine::PictureSizeOf((dir / "broken.svg").string()));
    engine::PixelBuffer png(7, 3, {1, 2, 3, 255});
    ASSERT_TRUE(png.SavePng((dir / "p.png").string()));
    auto pngSize = engine::PictureSizeOf((dir / "p.png").string());
    ASSERT_TRUE(pngSize);
    EXPECT_EQ(pngSize->width, 7);
    EXPECT_EQ(pngSize->height, 3);
    fs::remove_all(dir);
}

TEST(ArtTest, NoPictureIsDrawnLargerThanTheRasterBounds) {
    fs::path dir = fs::temp_directory_path() / ("rh-art-bounds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case { const char* name; const char* svg; int width; };
    // A width of 0 draws at the file's own size. The last case is small in itself but asked for at
    // 1000000 wide, which in proportion would be 750000 tall.
    const Case cases[] = {
        {"1e9 wide", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="100" viewBox="0 0 100 10">)", 0},
        {"1e9 square", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="1e9" viewBox="0 0 10 10">)", 0},
        {"1e12 tall", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="1e12" viewBox="0 0 10 10">)", 0},
        {"asked a million wide", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)", 1000000},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / ("big" + std::to_string(n++) + ".svg");
        std::ofstream(file) << c.svg << "<rect width=\"5\" height=\"5\" fill=\"#ff0000\"/></svg>\n";
        SDL_Surface* s = engine::LoadPictureSurface(file.string(), c.width);
        ASSERT_TRUE(s);
        EXPECT_LE(s->w, engine::MAX_RASTER_SIDE);
        EXPECT_LE(s->h, engine::MAX_RASTER_SIDE);
        // One side is widened to 64 bits before the multiplication, so the product can't overflow
        // an int.
        EXPECT_LE(int64_t{s->w} * s->h, engine::MAX_RASTER_PIXELS);
        SDL_FreeSurface(s);
    }
    // A PNG whose header claims 100000 x 100000 pixels is not decoded at all.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 6, 0, 0, 0};
    std::ofstream(dir / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    EXPECT_EQ(engine::LoadPictureSurface((dir / "huge.png").string(), 0), nullptr);
    fs::remove_all(dir);
}
