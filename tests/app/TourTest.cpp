// The headless tour of ./run.sh stays playable: both parts run to the end on the real game and
// leave their screenshots and the player state behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Two separate game processes play one after the other in the same temporary folder: the first
// visit, then the tour. The second starts from the preferences the first left on disk, so their
// order matters. Screenshots and preference dumps are checked after both have succeeded.
TEST(TourTest, BothPartsOfTheTourPlayThrough) {
    fs::path dir = fs::temp_directory_path() / ("rh-tour-" + std::to_string(::getpid()));
    // A leftover folder under a reused process id could otherwise satisfy the checks with old
    // screenshots or start the first visit with stored progress.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string scripts = SourceDir() + "/tests/scripts/";
    auto first = RunGame("--headless --seed 5 --prefs-dir prefs --script " + scripts + "tour_first_visit.txt", dir.string());
    ASSERT_EQ(first.status, 0) << first.output;
    auto second = RunGame("--headless --seed 5 --prefs-dir prefs --script " + scripts + "tour.txt", dir.string());
    ASSERT_EQ(second.status, 0) << second.output;
    for (const char* shot : {"01_logo.png", "02_home_first_visit.png", "09_tutorial_asker_hint.png", "09_tutorial_alert_hint.png",
                             "10_first_mission.png", "11_house_after_tutorial.png", "04_gate.png", "05_settings.png", "07_settings_sv.png",
                             "08_home_sv.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
    std::ifstream firstPrefs(dir / "prefs_after_first_visit.json");
    std::string firstText((std::istreambuf_iterator<char>(firstPrefs)), {});
    EXPECT_NE(firstText.find("tuth0f"), std::string::npos) << firstText;
    EXPECT_NE(firstText.find("tutm0h"), std::string::npos) << firstText;
    std::ifstream prefs(dir / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    // The player state is JSON kept as a string inside the JSON file, so its quotes are stored
    // with backslashes. The text searched for is \"language\":\"sv\", backslashes included.
    EXPECT_NE(text.find("\\\"language\\\":\\\"sv\\\""), std::string::npos) << text;
    EXPECT_EQ(second.output.find("error:"), std::string::npos) << second.output;
    fs::remove_all(dir);
}

}  // namespace
