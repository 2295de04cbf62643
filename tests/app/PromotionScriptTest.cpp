// The promotion popup on the real game, from content installed as a finished download leaves it
// (the sample page with its ETag): the third home start shows it over the dimmed home screen, it
// fades in from the top, takes the home screen's taps, scrolls by drag and closes; a Swedish
// player gets the Swedish page, whose store link waits for the parental gate.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"
#include "engine/render/PixelBuffer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STORE_LINK = "https://play.google.com/store/apps/details?id=com.quillmoss.FireStation";

nlohmann::json Models(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

nlohmann::json Popup(const fs::path& file) { return Models(file).at("CrossPromotionPopup"); }

// A pixel of a screenshot, counted from the top left.
engine::Color32 Pixel(const fs::path& shot, int x, int y) {
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    if (!s) return {};
    auto pixels = engine::PixelBuffer::FromSurface(s);
    SDL_FreeSurface(s);
    return pixels ? pixels->GetPixel(x, pixels->height() - 1 - y) : engine::Color32{};
}

int Brightness(engine::Color32 c) { return c.r + c.g + c.b; }

// Plays `script` from the preferences `prefs` with the sample page installed as the content.
fs::path Play(const char* prefs, const char* script) {
    fs::path dir = fs::temp_directory_path() / ("rh-promo-" + std::to_string(::getpid()) + "-" + script);
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    fs::path content = dir / "prefs/CrossPromotionPopup/Current";
    fs::create_directories(content.parent_path());
    fs::copy(SourceDir() + "/tools/promo-server/sample", content, fs::copy_options::recursive);
    std::ofstream(content / "etag") << "sample-1";
    fs::copy_file(SourceDir() + "/tests/scripts/" + prefs, dir / "prefs" / "preferences.json");
    auto run = RunGame("--headless --seed 5 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + script, dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    return dir;
}

TEST(PromotionScriptTest, TheThirdHomeStartShowsThePageOverTheDimmedHomeScreen) {
    fs::path dir = Play("promo_due.json", "home_promotion.txt");
    nlohmann::json fading = Popup(dir / "promo_fading_in.json");
    EXPECT_EQ(fading.at("view").at("state"), "Showing");
    nlohmann::json shown = Popup(dir / "promo_shown.json");
    EXPECT_EQ(shown.at("view").at("state"), "Shown");
    EXPECT_EQ(shown.at("view").at("page"), "index.html");
    EXPECT_EQ(shown.at("popup").at("amountSessions"), 3);
    EXPECT_EQ(shown.at("preferences").at("Quillmoss.CrossPromotionPopup.LastEtagShown"), "sample-1");
    EXPECT_EQ(shown.at("preferences").at("Quillmoss.CrossPromotionPopup.AmountSessions"), "3");
    // The sample page is longer than the frame: the drag scrolled it to its end.
    nlohmann::json scrolled = Popup(dir / "promo_scrolled.json");
    EXPECT_EQ(scrolled.at("view").at("state"), "Shown") << "the play button under the popup took the tap";
    EXPECT_GT(scrolled.at("view").at("maxScroll").get<float>(), 0);
    EXPECT_FLOAT_EQ(scrolled.at("view").at("scroll").get<float>(), scrolled.at("view").at("maxScroll").get<float>());
    nlohmann::json closed = Popup(dir / "promo_closed.json");
    EXPECT_EQ(closed.at("view").at("state"), "Hidden");
    EXPECT_TRUE(closed.at("view").at("page").is_null());

    // On the screen: the page's mint header stands below the top edge once shown, not while the
    // frame still comes in from above; the home screen behind is dimmed while it shows.
    engine::Color32 header = Pixel(dir / "docs/home_promotion.png", 640, 60);
    EXPECT_NEAR(header.r, 0x8f, 12);
    EXPECT_NEAR(header.g, 0xe0, 12);
    EXPECT_NEAR(header.b, 0xc8, 12);
    engine::Color32 early = Pixel(dir / "promo_fading_in.png", 640, 60);
    EXPECT_GT(std::abs(early.r - 0x8f) + std::abs(early.g - 0xe0) + std::abs(early.b - 0xc8), 40);
    for (auto [x, y] : {std::pair{100, 690}, std::pair{1180, 400}})
        EXPECT_LT(Brightness(Pixel(dir / "docs/home_promotion.png", x, y)) * 10, Brightness(Pixel(dir / "promo_closed.png", x, y)) * 7)
            << x << "," << y;
    fs::remove_all(dir);
}

TEST(PromotionScriptTest, ASwedishPlayerGetsTheSwedishPageAndItsStoreLinkWaitsForTheGate) {
    fs::path dir = Play("promo_due_sv.json", "home_promotion_link.txt");
    EXPECT_EQ(Popup(dir / "promo_sv_shown.json").at("view").at("page"), "index.sv.html");
    nlohmann::json asking = Models(dir / "promo_sv_gate.json");
    EXPECT_TRUE(asking.at("OpenedLinks").empty());
    EXPECT_NE(asking.at("CrossPromotionPopup").at("view").at("state"), "Shown");
    nlohmann::json after = Models(dir / "promo_sv_after.json");
    EXPECT_EQ(after.at("OpenedLinks"), nlohmann::json::array({STORE_LINK}));
    EXPECT_EQ(after.at("CrossPromotionPopup").at("view").at("state"), "Hidden");
    fs::remove_all(dir);
}

TEST(PromotionScriptTest, TheBackKeyClosesThePageAndLeavesTheHomeScreen) {
    fs::path dir = Play("promo_due.json", "home_promotion_back.txt");
    nlohmann::json models = Models(dir / "promo_back.json");
    EXPECT_EQ(models.at("CrossPromotionPopup").at("view").at("state"), "Hidden");
    EXPECT_TRUE(models.at("OpenedLinks").empty());
    fs::remove_all(dir);
}

}  // namespace
