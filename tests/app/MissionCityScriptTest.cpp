// The city mission's scripts play on the real game: the drive through the puddles, each
// destination from its arrival to the end screen, with their pictures, log lines, dumps and
// the mission model.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Plays the city mission's scripts in the real game and checks the files and log they leave. Play
// gives a script its own temporary directory and returns that with the run's result; the tests
// then check the status first, and after it pictures, log lines, tree dumps and the models. A file
// that is missing reads as empty text here, so a search for an expected entry fails instead of
// throwing. The tests remove the directory at their end, so a failed ASSERT, which returns early,
// leaves it on disk.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches that do not overlap: "aa" occurs twice in "aaaa". The part must not be empty,
// because the search would then never move forward.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

struct CityRun {
    fs::path dir;
    RunResult run;
};

// The script name is only the ending: "playground" runs mission_city_playground.txt in
// rh-city-playground- plus the process id. The directory is emptied first so that files of an
// earlier run cannot satisfy the checks, and docs is made in advance because the scripts' pictures
// go there.
CityRun Play(const std::string& script, int seed) {
    CityRun r;
    r.dir = fs::temp_directory_path() / ("rh-city-" + script + "-" + std::to_string(::getpid()));
    fs::remove_all(r.dir);
    fs::create_directories(r.dir / "docs");
    r.run = RunGame("--headless --seed " + std::to_string(seed) + " --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/mission_city_" + script + ".txt",
                    r.dir.string());
    return r;
}

void ExpectPictures(const fs::path& dir, const std::vector<std::string>& shots) {
    // file_size throws for a missing file, so that case counts as 0 bytes and the remaining
    // pictures are still checked.
    for (const std::string& shot : shots) EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;
}

TEST(MissionCityScriptTest, ThePlaygroundFallIsReachedThroughThePuddlesAndResolvedByATap) {
    CityRun r = Play("playground", 2);
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    ExpectPictures(r.dir, {"docs/mission_city_drive.png", "docs/mission_city_playground.png", "docs/mission_city_playground_cloud.png",
                           "docs/mission_city_playground_end.png"});
    const std::string& log = r.run.output;
    // Each wheel through a puddle splashes and sounds.
    int splashes = Count(log, "[MissionPuddleController::OnCollision] Triggering puddle");
    // Two wheels times two puddles gives the 4.
    EXPECT_GE(splashes, 4) << "both wheels through at least two puddles";
    // Equal counts mean one sound request for each splash, neither silent nor doubled.
    EXPECT_EQ(Count(log, "Requested to play TruckPuddleWet"), splashes);
    std::string drive = Read(r.dir / "mission_city_drive_tree.txt");
    EXPECT_NE(drive.find("MissionPuddleController, Collision2DTrigger] text=\"splashes=1\""), std::string::npos) << "a splash showing in the picture";

    // The splashes were made with the scene: as many at the end as when it loaded.
    int made = Count(Read(r.dir / "mission_city_loaded_tree.txt"), "components=[PuddleSplashAnimation]");
    // Without this, two dumps with no splashes at all would agree as 0 and 0 below.
    EXPECT_GT(made, 0);
    EXPECT_EQ(Count(Read(r.dir / "mission_city_playground_end_tree.txt"), "components=[PuddleSplashAnimation]"), made);

    // Before the tap the paramedic stands by the child, who cries round after round.
    std::string before = Read(r.dir / "mission_city_playground_tree.txt");
    EXPECT_NE(before.find("Location_playground_fall/Paramedics/Paramedic active=True"), std::string::npos);
    EXPECT_NE(before.find("Location_playground_fall/AccidentTapArea active=True"), std::string::npos);
    EXPECT_NE(before.find("panic playing"), std::string::npos);
    // The cry stops with the cloud.
    size_t tap = log.find("[AccidentMissionLocation::OnTouch] Resolving accident id=playground_fall");
    // Has to stop the test here: with npos as the position, rfind would search the whole log and
    // find would search nothing, so the next two checks would say nothing about the tap.
    ASSERT_NE(tap, std::string::npos);
    // Searches backwards from the tap for a cry before it; the next line searches forwards for one
    // after it.
    EXPECT_NE(log.rfind("Requested to play AccidentPlayground", tap), std::string::npos);
    EXPECT_EQ(log.find("Requested to play AccidentPlayground", tap), std::string::npos);

    std::string models = Read(r.dir / "mission_city_playground_models.json");
    // The models are compared as text here, so the space after the colon must match the way the
    // dump is written.
    EXPECT_NE(models.find("\"lastMissionType\": \"Accident\""), std::string::npos) << models;
    EXPECT_NE(models.find("\"playground_fall\""), std::string::npos) << models;
    fs::remove_all(r.dir);
}

TEST(MissionCityScriptTest, TheIceCreamSpillAndTheKitchenFirePlayToTheEndScreen) {
    struct Case { const char* script; int seed; const char* id; const char* type; std::vector<std::string> shots; const char* line; };
    // The elements name Case because a loop over a braced list cannot deduce their type from bare
    // braces.
    for (const Case& c : {Case{"icecream", 6, "icecream_spill", "Accident",
                               {"docs/mission_city_icecream.png", "docs/mission_city_icecream_cloud.png", "docs/mission_city_icecream_end.png"},
                               "Requested to play AccidentIcecream"},
                          Case{"kitchen", 3, "kitchen_fire", "ExtinguishFire",
                               {"docs/mission_city_kitchen.png", "docs/mission_city_kitchen_spray.png", "docs/mission_city_kitchen_end.png"},
                               "[Fire::GoOut] The fire is out name=Fire1"}}) {
        SCOPED_TRACE(c.script);
        CityRun r = Play(c.script, c.seed);
        // A failure returns from the whole test, so the kitchen case does not run after a failed
        // ice cream case.
        ASSERT_EQ(r.run.status, 0) << r.run.output;
        ExpectPictures(r.dir, c.shots);
        EXPECT_NE(r.run.output.find(c.line), std::string::npos);
        EXPECT_NE(r.run.output.find("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"), std::string::npos);
        // The same stem names both dumps: "icecream" gives mission_city_icecream_models.json and
        // mission_city_icecream_tree.txt.
        const std::string name = std::string("mission_city_").append(c.script);
        std::string models = Read(r.dir / (name + "_models.json"));
        EXPECT_NE(models.find(std::string("\"lastMissionType\": \"").append(c.type).append("\"")), std::string::npos) << models;
        EXPECT_NE(models.find(std::string("\"").append(c.id).append("\"")), std::string::npos) << models;
        std::string tree = Read(r.dir / (name + "_tree.txt"));
        EXPECT_NE(tree.find(std::string("Location_").append(c.id).append(" active=True")), std::string::npos);
        fs::remove_all(r.dir);
    }
}

}  // namespace
