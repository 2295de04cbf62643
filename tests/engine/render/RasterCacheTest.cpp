// Rasters kept on disk between runs: a kept raster reads back pixel for pixel, a changed picture,
// another width or a damaged file is made again, the folder stays within its limit (newest kept),
// nothing is kept without a folder, and a scene's prepared pictures are kept once the workers are
// idle and come from the disk the next time they are prepared.
#include "engine/render/RenderFixture.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/render/Art.h"
#include "engine/render/RasterCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of one picture and on a raster folder beside it, so it can
// rewrite or damage either without touching the shared test data. The folder setting is static
// state of RasterCache and outlives a test, so SetUp sets it and TearDown clears it.
class RasterCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id keeps test processes running at the same time apart; tests within one
        // process reuse the path, hence the removal first.
        root = fs::temp_directory_path() / ("rh_raster_cache_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "art");
        picture = (root / "art" / "badge.svg").string();
        fs::copy_file(TestDataRoot() + "/art/ui/badge_heart.svg", picture);
        folder = (root / "rasters").string();
        RasterCache::SetFolder(folder);
    }
    void TearDown() override {
        // Cleared before the tree is removed, while the base fixture's graphics still exist, so
        // the cache no longer points at a folder being deleted.
        RasterCache::SetFolder("");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The kept rasters: their number and bytes.
    std::pair<int, uintmax_t> Kept() const {
        int n = 0;
        uintmax_t bytes = 0;
        std::error_code ec;
        // With the error code a folder that does not exist yet gives an empty range instead of
        // throwing, so the result is then {0, 0}.
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            if (e.path().extension() != ".raster") continue;  // not one being written
            ++n;
            bytes += e.file_size();
        }
        return {n, bytes};
    }
    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        // The rows below are walked by a's size for both surfaces and taken as 4 bytes a pixel, so
        // size and format must agree first. Rows are compared one by one because the pitch may
        // include padding.
        if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
                return false;
        return true;
    }
    fs::path root;
    std::string picture, folder;
};

TEST_F(RasterCacheTest, AKeptRasterReadsBackPixelForPixel) {
    // A miss before anything is stored shows that the later hit comes from Store; it must not
    // count in Hits either.
    EXPECT_EQ(RasterCache::Load(picture, 64), nullptr);
    SDL_Surface* made = LoadPictureSurface(picture, 64);
    ASSERT_NE(made, nullptr);
    RasterCache::Store(picture, 64, made);
    SDL_Surface* read = RasterCache::Load(picture, 64);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SamePixels(made, read));
    EXPECT_EQ(RasterCache::Hits(), 1u);
    SDL_FreeSurface(read);
    SDL_FreeSurface(made);
}

TEST_F(RasterCacheTest, AChangedPictureAnotherWidthOrADamagedFileIsMadeAgain) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and get both paths as
        // arguments.
        void (*spoil)(const std::string& picture, const std::string& folder);
        int width;
        bool removed;  // the damaged file goes (a raster of an older picture waits for trimming)
    };
    const Case cases[] = {
        {"another width", [](const std::string&, const std::string&) {}, 65, false},
        {"the picture rewritten", [](const std::string& p, const std::string&) { std::ofstream(p, std::ios::app) << "<!-- new -->\n"; }, 64, false},
        {"a raster cut short", [](const std::string&, const std::string& f) {
             for (const auto& e : fs::directory_iterator(f)) fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
         }, 64, true},
        {"a raster of garbage", [](const std::string&, const std::string& f) {
             for (const auto& e : fs::directory_iterator(f)) std::ofstream(e.path(), std::ios::trunc) << "not a raster";
         }, 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts without rasters. The picture itself is not restored: a rewritten one
        // stays so for the later cases, which make and store their raster from it anew.
        fs::remove_all(folder);
        SDL_Surface* made = LoadPictureSurface(picture, 64);
        ASSERT_NE(made, nullptr);
        RasterCache::Store(picture, 64, made);
        SDL_FreeSurface(made);
        // Without this, the null Load below would also pass if nothing had been stored.
        ASSERT_EQ(Kept().first, 1);
        c.spoil(picture, folder);
        EXPECT_EQ(RasterCache::Load(picture, c.width), nullptr);
        EXPECT_EQ(Kept().first, c.removed ? 0 : 1);
    }
}

TEST_F(RasterCacheTest, TheFolderStaysWithinItsLimitKeepingTheNewest) {
    SDL_Surface* one = LoadPictureSurface(picture, 100);
    ASSERT_NE(one, nullptr);
    const uintmax_t rasterBytes = uintmax_t(one->w) * one->h * 4;
    SDL_FreeSurface(one);
    // Multiplied before halving, so the limit is two and a half rasters. For a square picture that
    // is 40000 * 5 / 2 = 100000 bytes: widths 103 and 104 take 85700, and 102 would bring them to
    // 127316.
    RasterCache::SetFolder(folder, rasterBytes * 5 / 2);  // room for two of them
    for (int width : {100, 101, 102, 103, 104}) {
        SDL_Surface* s = LoadPictureSurface(picture, width);
        RasterCache::Store(picture, width, s);
        SDL_FreeSurface(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // distinct write times
    }
    EXPECT_LE(Kept().second, rasterBytes * 5 / 2);
    SDL_Surface* newest = RasterCache::Load(picture, 104);
    EXPECT_NE(newest, nullptr);
    if (newest) SDL_FreeSurface(newest);
    EXPECT_EQ(RasterCache::Load(picture, 100), nullptr) << "the oldest went first";
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsKept) {
    RasterCache::SetFolder("");
    SDL_Surface* made = LoadPictureSurface(picture, 64);
    RasterCache::Store(picture, 64, made);
    SDL_FreeSurface(made);
    // This also fails if merely naming the folder in SetUp had created it.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(RasterCache::Load(picture, 64), nullptr);
}

TEST_F(RasterCacheTest, APreparedPictureComesFromTheDiskTheNextTimeItIsPrepared) {
    // One full round of preparing: between Begin and End a Get only asks for the picture and
    // returns null, then FinishPrepared is polled until it reports true, and the last Get must
    // find the texture.
    auto prepare = [&] {
        TextureCache& cache = graphics->textures();
        cache.BeginPreparing();
        EXPECT_EQ(cache.Get("ui/badge_heart", 90), nullptr);
        cache.EndPreparing();
        while (!cache.FinishPrepared(1000)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return cache.Get("ui/badge_heart", 90);
    };
    ASSERT_NE(prepare(), nullptr);
    EXPECT_EQ(RasterCache::Hits(), 0u);
    // Kept by a worker once nothing else is queued, made again for it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Kept().first == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The file may appear after prepare has returned, so it is awaited, for ten seconds at the
    // longest, before the textures are dropped.
    ASSERT_EQ(Kept().first, 1);
    // Drops the textures in memory; otherwise the second round would find the picture there and
    // never read the disk.
    graphics->textures().Clear();
    ASSERT_NE(prepare(), nullptr);
    EXPECT_EQ(RasterCache::Hits(), 1u);
}

}  // namespace
