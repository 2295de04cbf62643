// The page view's layout and drawing of installed pages (litehtml): the sample page in its three
// languages drawn headless, its links as page messages, and files outside the content refused.
#include <set>

#include "PromoFixture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/SourceDir.h"
#include "game/frontend/promo/PageRenderer.h"

namespace promo_test {
namespace {

// Loads pages from disk into a PageRenderer, draws them without a window and judges the result by
// its pixels, by the links that taps report and by the list of refused resources. Load comes first
// and lays the page out at a given width; Render then returns an SDL surface that the caller
// frees, and a PixelBuffer made from it is what the tests read. The sample pages cover real
// content, while small pages written to a temporary folder cover rounded corners and addresses
// outside the content folder.
fs::path SampleFolder() { return fs::path(SourceDir()) / "tools/promo-server/sample"; }

TEST(PageRendererTest, TheSamplePageIsDrawnInEachLanguageAndItsLinksAreItsMessages) {
    const fs::path shots = fs::path(::testing::TempDir()) / "promo_pages";
    fs::create_directories(shots);
    for (const char* page : {"index.html", "index.sv.html", "index.de.html"}) {
        SCOPED_TRACE(page);
        // A new renderer and link list for each page, so that one language's links cannot make up
        // for another's.
        PageRenderer renderer;
        std::vector<std::string> links;
        renderer.onLink = [&](const std::string& url) { links.push_back(url); };
        // The second argument is the folder that the page's files must stay within, the third the
        // layout width in pixels.
        ASSERT_TRUE(renderer.Load((SampleFolder() / page).string(), SampleFolder().string(), 720, "en"));
        EXPECT_GT(renderer.height(), 500);
        EXPECT_TRUE(renderer.refused().empty());
        SDL_Surface* surface = renderer.Render();
        ASSERT_TRUE(surface);
        auto picture = engine::PixelBuffer::FromSurface(surface);
        // The picture is read after this, so it must not depend on the surface's memory.
        SDL_FreeSurface(surface);
        ASSERT_TRUE(picture);
        picture->SavePng((shots / (std::string(page) + ".png")).string());
        // The page's own colours: the mint header, the dark outlines, the yellow buttons.
        std::set<uint32_t> colours;
        // Every fourth pixel both ways, one in sixteen, is enough for colours that fill areas, but
        // a thin line could slip through.
        for (int y = 0; y < picture->height(); y += 4)
            for (int x = 0; x < picture->width(); x += 4) {
                engine::Color32 c = picture->GetPixel(x, y);
                // Packed as 0xRRGGBB without alpha, to compare with the CSS colours: 8f, e0, c8
                // gives 0x8fe0c8.
                colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
            }
        for (uint32_t expected : {0x8fe0c8u, 0x3a3048u, 0xffd966u, 0xff6f61u, 0xfff8ecu}) EXPECT_TRUE(colours.count(expected)) << std::hex << expected;
        // Taps a grid over the whole page instead of known positions, so the test survives layout
        // changes. One link is hit many times, hence the set below; a link smaller than 24 x 12
        // could fall between taps.
        for (int y = 0; y < renderer.height(); y += 12)
            for (int x = 0; x < renderer.width(); x += 24) renderer.Tap(x, y);
        std::set<std::string> distinct(links.begin(), links.end());
        EXPECT_TRUE(distinct.count("quillmoss:close"));
        EXPECT_EQ(distinct.size(), 3u);
    }
}

TEST(PageRendererTest, RoundCornersLeaveThePageShowingAtTheCornersAndFillTheRestAtEachScale) {
    TempFolder folder;
    folder.Write("index.html",
                 "<html><body style='margin:0;padding:20px;background:#ffffff'>"
                 "<div style='height:160px;background:#ffd966;border:10px solid #3a3048;border-radius:40px'></div></body></html>");
    PageRenderer renderer;
    ASSERT_TRUE(renderer.Load((folder.path / "index.html").string(), folder.path.string(), 400, "en"));
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        SDL_Surface* surface = renderer.Render(scale);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->w, static_cast<int>(400 * scale));
        auto picture = engine::PixelBuffer::FromSurface(surface);
        SDL_FreeSurface(surface);
        ASSERT_TRUE(picture);
        // A point of the page in page pixels, where the drawing shows it.
        auto at = [&](int x, int y) {
            // The picture's rows count from the bottom and the page's from the top, so y is
            // flipped after scaling: at scale 2, page y 24 is row height - 1 - 48.
            engine::Color32 c = picture->GetPixel(static_cast<int>(x * scale), picture->height() - 1 - static_cast<int>(y * scale));
            return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        };
        // The box spans 20..380 x 20..200: its corner stays page, its edges are border, its middle fill.
        struct Case { int x, y; uint32_t colour; };
        // The top left arc has its centre at 60,60, an outer radius of 40 and an inner one of 30
        // (40 less the border). 22,22 is about 54 away and so page, 35,35 about 35 away and so
        // border, 50,50 about 14 away and so fill.
        for (const Case& c : {Case{22, 22, 0xffffffu}, Case{377, 197, 0xffffffu}, Case{200, 24, 0x3a3048u}, Case{24, 110, 0x3a3048u},
                              Case{200, 110, 0xffd966u}, Case{35, 35, 0x3a3048u}, Case{50, 50, 0xffd966u}})
            EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST(PageRendererTest, FilesOutsideTheContentAndNetworkAddressesAreRefused) {
    TempFolder folder;
    // The file really exists, so its refusal below is due to where it lies and not to a failed
    // read.
    folder.Write("outside.png", "x");
    folder.Write("content/index.html",
                 "<html><head><link rel=stylesheet href='https://evil.example/a.css'><style>@import url('../outside.css');</style></head>"
                 "<body><img src='../outside.png'><img src='/etc/passwd'><img src='https://evil.example/x.png'>"
                 "<div style=\"background-image: url('file:///etc/hostname')\">x</div><script>document.write('no')</script></body></html>");
    PageRenderer renderer;
    ASSERT_TRUE(renderer.Load((folder.path / "content/index.html").string(), (folder.path / "content").string(), 400, "en"));
    std::set<std::string> refused(renderer.refused().begin(), renderer.refused().end());
    for (const char* src : {"../outside.png", "/etc/passwd", "https://evil.example/x.png"}) EXPECT_TRUE(refused.count(src)) << src;
    EXPECT_FALSE(renderer.Load((folder.path / "outside.png").string(), (folder.path / "content").string(), 400, "en"));
    // After a Load that failed, Render must still return a surface.
    SDL_Surface* surface = renderer.Render();
    ASSERT_TRUE(surface);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace promo_test
