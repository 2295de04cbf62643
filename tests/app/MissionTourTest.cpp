// The countryside mission script plays through on the real game: drive, fast and slow, the
// destination, the arrival, the celebration view and the home button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(MissionTourTest, TheCountrysideMissionPlaysFromTheDriveToTheHomeButton) {
    fs::path dir = fs::temp_directory_path() / ("rh-mission-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_countryside.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"mission_01_drive.png", "mission_02_fast.png", "mission_03_destination.png", "mission_04_arrived.png",
                             "mission_05_celebration.png"})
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

}  // namespace
