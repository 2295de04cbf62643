// The countryside mission scripts play through on the real game: drive, fast and slow, the
// destination, the arrival, the cat rescue, the celebration view and the home button; and the
// bike accident from the drive to the tap and the end screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(MissionTourTest, TheCountrysideMissionPlaysFromTheDriveToTheHomeButton) {
    fs::path dir = fs::temp_directory_path() / ("rh-mission-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    // A player past the first mission, which runs without the home button.
    nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"tutm0h"}}};
    std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();
    auto run = RunGame("--headless --seed 7 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_countryside.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"mission_01_drive.png", "mission_02_fast.png", "mission_03_destination.png", "mission_04_arrived.png",
                             "mission_05_lure.png", "mission_06_jump.png", "mission_07_cheer.png", "mission_08_celebration.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
    std::ifstream tree(dir / "mission_tree_fast.txt");
    std::string text((std::istreambuf_iterator<char>(tree)), {});
    EXPECT_NE(text.find("speed=Fast"), std::string::npos);
    EXPECT_NE(text.find("animation=drive-fast"), std::string::npos);
    EXPECT_NE(text.find("Mission/Truck/Body/SirenLights active=True"), std::string::npos);
    std::ifstream models(dir / "mission_models.json");
    std::string json((std::istreambuf_iterator<char>(models)), {});
    EXPECT_NE(json.find("\"lastMissionType\": \"RescueCat\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"cat_in_tree\""), std::string::npos) << json;
    fs::remove_all(dir);
}

TEST(MissionTourTest, TheBikeAccidentPlaysFromTheDriveToTheTapAndTheEndScreen) {
    fs::path dir = fs::temp_directory_path() / ("rh-accident-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_accident.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"docs/mission_accident.png", "docs/mission_accident_cloud.png", "mission_accident_resolved.png", "mission_accident_end.png"})
        EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;
    // Before the tap: the paramedic stands by the child, the accident waits for the finger.
    std::ifstream tree(dir / "mission_accident_tree.txt");
    std::string text((std::istreambuf_iterator<char>(tree)), {});
    EXPECT_NE(text.find("Location_bike_accident/Paramedics/Paramedic active=True"), std::string::npos);
    EXPECT_NE(text.find("character_female stand (loop)"), std::string::npos);
    EXPECT_NE(text.find("Location_bike_accident/AccidentTapArea active=True"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
