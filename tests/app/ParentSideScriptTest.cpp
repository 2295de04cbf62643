// The parent-area and banner scripts on the real game: their screenshots, and what dump-models
// tells of the parent side (the links a headless run opened, the area's state, the records).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json Models(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

struct Run { const char* prefs; const char* script; std::vector<const char*> shots; };

fs::path Play(const Run& r) {
    fs::path dir = fs::temp_directory_path() / ("rh-parent-" + std::to_string(::getpid()) + "-" + r.script);
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    fs::create_directories(dir / "docs");
    fs::copy_file(SourceDir() + "/tests/scripts/" + r.prefs, dir / "prefs" / "preferences.json");
    auto run = RunGame("--headless --seed 5 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + r.script, dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* shot : r.shots) EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;
    return dir;
}

}  // namespace

TEST(ParentSideScriptTest, TheParentAreaTourOpensOnlyTheAnsweredLink) {
    fs::path dir = Play({"returning_player.json", "parent_area.txt",
                         {"docs/parent_area.png", "docs/parent_area_team.png", "docs/parent_area_more_apps.png", "docs/parent_area_privacy.png",
                          "docs/parent_area_gate.png"}});
    nlohmann::json asking = Models(dir / "parent_area_models.json");
    EXPECT_EQ(asking.at("ParentArea").at("state"), "Shown");
    EXPECT_TRUE(asking.at("ParentArea").at("gateShown").get<bool>());
    EXPECT_TRUE(asking.at("ParentArea").at("panelAcceptsInput").get<bool>());
    nlohmann::json underPage = Models(dir / "parent_area_page.json").at("ParentArea");
    EXPECT_EQ(underPage.at("page"), "team");
    EXPECT_FALSE(underPage.at("panelAcceptsInput").get<bool>());
    EXPECT_TRUE(asking.at("OpenedLinks").empty());
    nlohmann::json after = Models(dir / "parent_area_after.json");
    // The twitter question was closed by the back key: only the website was opened.
    EXPECT_EQ(after.at("OpenedLinks"), nlohmann::json::array({"https://www.quillmoss.example/"}));
    EXPECT_EQ(after.at("ParentArea").at("state"), "Hidden");
    EXPECT_EQ(after.at("ReviewState").at("sessions"), 1);
    EXPECT_EQ(after.at("ReviewState").at("appVersionReviewed"), "-1");
    fs::remove_all(dir);
}

TEST(ParentSideScriptTest, TheFifthVisitShowsTheBannerAndClosingMovesOn) {
    fs::path dir = Play({"banner_due.json", "home_banner.txt", {"docs/home_banner.png", "docs/home_banner_gate.png"}});
    nlohmann::json models = Models(dir / "home_banner_models.json");
    EXPECT_EQ(models.at("BannerModel"), nlohmann::json::parse(R"({"bannerAt":5,"bannerIndex":1,"homeScreenVisits":5,"showBanner":false})"));
    EXPECT_TRUE(models.at("OpenedLinks").empty());
    fs::remove_all(dir);
}

// The rating dialog with the publisher's one binding: it asks on its own on the second start,
// once per run; a cancelled gate opens nothing.
TEST(ParentSideScriptTest, TheBoundRatingDialogAsksOnceAndOpensNothingUnanswered) {
    fs::path dir = Play({"rating_due.json", "rate_us.txt",
                         {"docs/rate_us_like.png", "docs/rate_us_rate.png", "docs/rate_us_gate.png", "docs/rate_us_support.png"}});
    nlohmann::json closed = Models(dir / "rate_us_closed.json");
    EXPECT_EQ(closed.at("RateUs"), nlohmann::json::parse(R"({"bound":true,"state":"Hidden","popup":null})"));
    EXPECT_EQ(closed.at("ReviewState").at("sessions"), 2);
    EXPECT_TRUE(closed.at("OpenedLinks").empty());
    // The next home visit of the run: not asked again.
    EXPECT_EQ(Models(dir / "rate_us_next_visit.json").at("RateUs").at("state"), "None");
    nlohmann::json after = Models(dir / "rate_us_after.json");
    EXPECT_EQ(after.at("RateUs").at("state"), "Hidden");
    EXPECT_EQ(after.at("ReviewState").at("appVersionReviewed"), "-1");
    EXPECT_TRUE(after.at("OpenedLinks").empty());
    fs::remove_all(dir);
}
