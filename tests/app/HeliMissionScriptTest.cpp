// The heli city's fire-fighting scripts play through on the real game: the flight, the arrival,
// the hint, the spray on each fire, the rescue and the end screen, at the rooftop and at the
// tree in the park; the logs, the pictures, the scene and the models tell each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct Case {
    const char* script;
    int seed;
    const char* id;
    const char* type;
    std::vector<const char*> shots;
    // What the scene tells in the middle of the rescue.
    std::vector<const char*> tree;
};

TEST(HeliMissionScriptTest, EachFireFightingDestinationPlaysFromTheFlightToTheEndScreen) {
    const Case cases[] = {
        {"mission_heli_rooftop", 7, "rooftop_fire", "HeliFireFighting",
         {"docs/mission_heli_flight.png", "docs/mission_heli_rooftop.png", "docs/mission_heli_rooftop_hint.png", "docs/mission_heli_rooftop_spray.png",
          "docs/mission_heli_rooftop_rescue.png", "mission_heli_rooftop_hearts.png", "docs/mission_heli_rooftop_end.png"},
         {"stage=Rescue spraying=False firesLeft=0", "Location_rooftop_fire/Person active=True", "character_female climb (loop)",
          "Location_rooftop_fire/Rope active=True", "Mission/Helicopter/Hoover/WaterNozzle active=True"}},
        {"mission_heli_tree", 3, "park_tree_fire", "HeliFireFightingTree",
         {"docs/mission_heli_tree.png", "docs/mission_heli_tree_spray.png", "mission_heli_tree_jump.png", "docs/mission_heli_tree_safe.png",
          "docs/mission_heli_tree_end.png"},
         {"stage=Rescue spraying=False firesLeft=0 hint=False saved=True", "character_male cheer (loop)", "character_female cheer (loop)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::path dir = fs::temp_directory_path() / ("rh-" + std::string(c.script) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
        auto run = RunGame("--headless --seed " + std::to_string(c.seed) + " --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + c.script + ".txt",
                           dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        // Three fires out one by one, and the rescue only after the last.
        std::string output = run.output;
        std::string origin = std::string("[") + (std::string(c.type) == "HeliFireFighting" ? "HeliFireFightingMissionLocation" : "HeliFireFightingTreeMissionLocation");
        size_t start = output.find(origin + "::StartMission] Fire fighting id=" + c.id + " fires=3");
        ASSERT_NE(start, std::string::npos);
        size_t last = start;
        for (const char* left : {"left=2", "left=1", "left=0"}) {
            size_t at = output.find(origin + "::OnFireOut] Fire out id=" + c.id + " " + left, last);
            ASSERT_NE(at, std::string::npos) << left;
            last = at;
        }
        size_t rescued = output.find(origin + "::Rescue]", start);
        ASSERT_NE(rescued, std::string::npos);
        EXPECT_GT(rescued, last);
        EXPECT_GT(output.find("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"), rescued);
        for (const char* shot : c.shots) EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;
        std::string tree = Read(dir / (std::string(c.script) + "_tree.txt"));
        for (const char* text : c.tree) EXPECT_NE(tree.find(text), std::string::npos) << text;
        std::string models = Read(dir / (std::string(c.script) + "_models.json"));
        EXPECT_NE(models.find(std::string("\"lastMissionType\": \"") + c.type + "\""), std::string::npos) << models;
        EXPECT_NE(models.find(std::string("\"") + c.id + "\""), std::string::npos) << models;
        fs::remove_all(dir);
    }
}

}  // namespace
