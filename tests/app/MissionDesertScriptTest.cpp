// The desert mission scripts play through on the real game: the drive through the desert, the
// stranded hiker helped with a tap and the action cloud, and the campfire put out with the hose
// fire by fire; each to the end screen, with the pictures of the README and the models after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Plays the hiker and campfire scripts in the real game, each run in its own temporary directory,
// and checks what is left there. The first test drives both through one table of expected
// pictures, log lines, tree entries and model values. The second plays the campfire again and
// looks closer at the order of the fires and at the pool of water drops, by comparing a tree
// dumped while spraying with one dumped after the last fire. A missing file reads as empty text,
// which fails the searches made in it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Continues after the end of each match, so matches never overlap. An empty search text would loop
// forever.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

struct Case {
    // The full stem of the script's file name, which also names its dumps: "mission_desert_hiker"
    // leads to mission_desert_hiker_tree.txt and mission_desert_hiker_models.json.
    const char* script;
    int seed;
    const char* id;
    const char* type;
    // Paths relative to the run's directory; those under docs/ need the folder that the test
    // creates before the run.
    std::vector<const char*> shots;
    // Lines of the run's log, and of the tree dumped during the action.
    std::vector<const char*> lines;
    std::vector<const char*> tree;
};

TEST(MissionDesertScriptTest, BothDesertDestinationsPlayFromTheDriveToTheEndScreen) {
    const Case cases[] = {
        {"mission_desert_hiker", 3, "stranded_hiker", "Accident",
         {"docs/mission_desert_drive.png", "docs/mission_desert_hiker.png", "docs/mission_desert_hiker_cloud.png", "mission_desert_hiker_resolved.png",
          "mission_desert_hiker_end.png"},
         {"[AccidentMissionLocation::OnTouch] Resolving accident id=stranded_hiker"},
         {"Location_stranded_hiker/Paramedics/Paramedic active=True", "Location_stranded_hiker/AccidentTapArea active=True",
          "Location_stranded_hiker/Blocker active=True", "character_tallmale panic (loop)"}},
        {"mission_desert_campfire", 5, "campfire", "ExtinguishFire",
         {"docs/mission_desert_campfire.png", "docs/mission_desert_campfire_hint.png", "docs/mission_desert_campfire_spray.png",
          "docs/mission_desert_campfire_out.png", "mission_desert_campfire_end.png"},
         {"[ExtinguishFireMissionLocation::StartMission] Fire fighting id=campfire fires=3",
          "[ExtinguishFireMissionLocation::OnFireOut] Fire out id=campfire left=0", "[AudioServiceComponent] Starting loop id=WaterHoseSpraying",
          "[AudioServiceComponent] Stopping loop id=FireBurning"},
         {"phase=Spraying spraying=True firesLeft=3", "Location_campfire/Water active=True self=True components=[WaterController] text=\"spraying=True",
          "Location_campfire/Fire0 active=True self=True components=[Fire, BoxCollider2D] text=\"strength=1.00 burning=True hits=0\"",
          "character_male shoot (loop)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::path dir = fs::temp_directory_path() / (std::string("rh-") + c.script + "-" + std::to_string(::getpid()));
        // Starts from nothing, so neither old pictures nor saved preferences of an earlier run can
        // affect the result.
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
        auto run = RunGame("--headless --seed " + std::to_string(c.seed) + " --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" +
                               c.script + ".txt",
                           dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        // A missing picture counts as 0 bytes, since file_size would throw and end the test before
        // the other checks.
        for (const char* shot : c.shots) EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;
        for (const char* line : c.lines) EXPECT_NE(run.output.find(line), std::string::npos) << line;
        // Exactly one, so a mission that finishes twice fails as well as one that never does.
        EXPECT_EQ(Count(run.output, "[MissionMediator::OnMissionFinished] Mission finished"), 1);
        EXPECT_EQ(Count(run.output, "[FinishedMissionMediator::OnMissionFinished] Showing the end screen"), 1);
        EXPECT_EQ(run.output.find("(error)"), std::string::npos) << run.output.substr(0, 4000);

        std::string tree = ReadText(dir / (std::string(c.script) + "_tree.txt"));
        for (const char* entry : c.tree) EXPECT_NE(tree.find(entry), std::string::npos) << entry;

        // Parsing throws on empty or broken text, which GoogleTest reports as a failure of this
        // test.
        nlohmann::json models = nlohmann::json::parse(ReadText(dir / (std::string(c.script) + "_models.json")));
        EXPECT_EQ(models["Mission"]["lastMissionType"], c.type);
        // Compares the whole list: with fresh preferences, the location just played must be its
        // only entry.
        EXPECT_EQ(models["Mission"]["recentLocationIds"], nlohmann::json::array({c.id}));
        fs::remove_all(dir);
    }
}

TEST(MissionDesertScriptTest, EveryFireGoesOutOnceInTheOrderTheFingerVisitedThemAndTheSprayMakesNoNewDrops) {
    fs::path dir = fs::temp_directory_path() / ("rh-desert-fires-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    auto run = RunGame("--headless --seed 5 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_desert_campfire.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* fire : {"name=Fire0", "name=Fire1", "name=Fire2"})
        EXPECT_EQ(Count(run.output, std::string("[Fire::GoOut] The fire is out ") + fire), 1) << fire;
    // The finger reaches Fire1 first, then Fire0, then Fire2, so log positions must rise in that
    // order and not in the order of the names.
    size_t first = run.output.find("[Fire::GoOut] The fire is out name=Fire1");
    size_t second = run.output.find("[Fire::GoOut] The fire is out name=Fire0");
    size_t third = run.output.find("[Fire::GoOut] The fire is out name=Fire2");
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // The text stops at the bracket, so it matches whatever count of remaining fires follows;
    // three fires give three lines.
    EXPECT_EQ(Count(run.output, "[ExtinguishFireMissionLocation::OnFireOut]"), 3);
    // While spraying and after the last fire, the drops are the same ones the pool was filled
    // with when the scene was built: flying from the nozzle or parked in the pool.
    std::string spraying = ReadText(dir / "mission_desert_campfire_tree.txt");
    std::string out = ReadText(dir / "mission_desert_campfire_tree_out.txt");
    // Drops in flight hang under the nozzle and are active; more than 5 shows that the water was
    // really flowing when the tree was dumped.
    EXPECT_GT(Count(spraying, "Location_campfire/HoseNozzle/WaterDrop active=True"), 5);
    // Leaves out the value after "active=", so flying and parked drops are counted together.
    int drops = Count(spraying, "/WaterDrop active=");
    EXPECT_GE(drops, 15);
    // The same total after the fires are out means that spraying neither added nor destroyed
    // drops.
    EXPECT_EQ(Count(out, "/WaterDrop active="), drops);
    // All of them must be back under WaterDrops and inactive; a single drop left at the nozzle
    // would make this count one too small.
    EXPECT_EQ(Count(out, "Location_campfire/WaterDrops/WaterDrop active=False"), drops);
    fs::remove_all(dir);
}

}  // namespace
