// The choice of the destination when a mission scene registers, and the bad location id.

#include "MissionFixture.h"
#include "game/missions/ForcedMission.h"

namespace {

// Runs the destination choice through a whole mission scene start. A test sets the last type, the
// recent list or a forced id, launches the truck mission, then reads the result from the view, the
// mission state and the log. That state has to be in place before the launch, because the choice
// is made while the scene registers. The two table tests that launch keep one runtime for all
// their cases, so each case unloads the scene before the next loads it. The other tests call the
// duration lookup and the location setter directly.
struct MissionLocationChoiceTest : MissionFixture {};

TEST_F(MissionLocationChoiceTest, TheLocationAvoidsTheLastTypeAndResetsTheSceneWhenNothingIsFresh) {
    struct Case {
        const char* name;
        MissionTypeId lastType;
        std::vector<std::string> recent;
        std::vector<std::string> allowed;  // ids that may be chosen
        std::vector<std::string> recentAfter;  // the recent list afterwards, the choice last
    };
    const Case cases[] = {
        {"last type RescueCat", MissionTypeId::RescueCat, {}, {"bike_accident"}, {"bike_accident"}},
        {"last type Accident", MissionTypeId::Accident, {}, {"cat_in_tree"}, {"cat_in_tree"}},
        {"BoatFireFighting is Accident", MissionTypeId::BoatFireFighting, {}, {"cat_in_tree"}, {"cat_in_tree"}},
        // The cat was played and the last type was an accident: nothing is fresh, the scene's
        // entries leave the recent list (another scene's stay) and either may come again.
        {"nothing fresh", MissionTypeId::Accident, {"city_fire", "cat_in_tree"}, {"cat_in_tree", "bike_accident"}, {"city_fire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadHome();
        mission().lastMissionType = c.lastType;
        mission().recentLocations.clear();
        // Each entry carries ExtinguishFire, even the cat, so the cat can count as played only
        // through its id.
        for (const std::string& id : c.recent) mission().recentLocations.push_back({id, MissionTypeId::ExtinguishFire, {}});
        LaunchTruckMission();
        MissionLocation* chosen = view().selectedLocation();
        ASSERT_NE(chosen, nullptr);
        // With nothing fresh both locations are allowed and either may be drawn, so the test
        // accepts a set of ids rather than one.
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen->id), c.allowed.end()) << chosen->id;
        // The first three rows already end with their only allowed id. The last row lists just
        // city_fire, so the drawn id is appended, for example city_fire then bike_accident.
        // recentAfter must not be empty, as back() is read.
        std::vector<std::string> expected = c.recentAfter;
        if (expected.back() != chosen->id) expected.push_back(chosen->id);
        EXPECT_EQ(mission().recentLocationIds(), expected);
        EXPECT_EQ(mission().lastMissionType, chosen->type);
        EXPECT_TRUE(log.Contains("[MissionMediator::SelectLocation] Selected location id=" + chosen->id + ", type=" + EnumName(chosen->type)));
        runtime->scenes().UnloadSceneAsync(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
        // Unloading is spread over frames; without these steps the next case would load home while
        // the old mission scene is still there.
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

TEST_F(MissionLocationChoiceTest, AnAccidentGetsTheBoatFireFightDurationAndEachTypeItsOwn) {
    LoadHome();
    Configuration& c = configuration();
    // Four different values, so a type that reads the wrong field shows up. The helicopter's tree
    // fire shares 3 with its other fire, and None has no field and gives 0.
    c.mission.fireFightDuration = 1;
    c.mission.catRescueDuration = 2;
    c.mission.heliFireFightDuration = 3;
    c.mission.boatFireFightDuration = 4;
    struct Case { MissionTypeId type; float duration; };
    for (Case k : {Case{MissionTypeId::ExtinguishFire, 1}, Case{MissionTypeId::RescueCat, 2}, Case{MissionTypeId::HeliFireFighting, 3},
                   Case{MissionTypeId::HeliFireFightingTree, 3}, Case{MissionTypeId::Accident, 4}, Case{MissionTypeId::None, 0}})
        EXPECT_FLOAT_EQ(MissionMediator::ActionDuration(c, k.type), k.duration) << EnumName(k.type);
}

TEST_F(MissionLocationChoiceTest, AnUnknownLocationIdIsAnErrorAndKeepsNoLocation) {
    LaunchTruckMission();
    view().SetLocation({"no_such_place", MissionTypeId::RescueCat, {}});
    EXPECT_TRUE(log.Contains("[MissionView::FinishSpawningWithLocation] Failed to find location with id=no_such_place"));
    // The launch made a choice of its own first; null here means a failed lookup drops that choice
    // instead of falling back to it.
    EXPECT_EQ(view().selectedLocation(), nullptr);
    // The travel ends without a destination: the band closes with nothing and nothing fails.
    view().FinishSpawningWithSelectedLocation();
    EXPECT_FALSE(view().mainSpawner->shouldSpawn());
}

TEST_F(MissionLocationChoiceTest, AForcedLocationIsPlayedEvenOfTheLastTypeAndAnUnknownOneLeavesTheNormalChoice) {
    struct Case {
        const char* forced;
        const char* chosen;   // with the last type RescueCat, the normal choice is the accident
        const char* warning;  // logged as a warning, empty for none
    };
    const Case cases[] = {
        {"cat_in_tree", "cat_in_tree", "[MissionMediator::SelectLocation] Forced location id=cat_in_tree"},
        {"no_such_place", "bike_accident", "[MissionMediator::SelectLocation] Forced location id=no_such_place is not in this scene; the normal choice stands"},
        {"", "bike_accident", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        LoadHome();
        ForcedMission& forced = context().injector().Get<ForcedMission>();
        // The same ForcedMission serves all the cases, so each one overwrites the id; an empty id
        // forces nothing.
        forced.locationId = c.forced;
        // This rules the cat out of the normal choice, so cat_in_tree in the first row can only
        // come from forcing.
        mission().lastMissionType = MissionTypeId::RescueCat;
        mission().recentLocations.clear();
        LaunchTruckMission();
        MissionLocation* chosen = view().selectedLocation();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->id, c.chosen);
        EXPECT_EQ(mission().recentLocationIds(), std::vector<std::string>{c.chosen});
        EXPECT_EQ(mission().lastMissionType, chosen->type);
        EXPECT_TRUE(log.Contains(std::string("[MissionMediator::SelectLocation] Selected location id=") + c.chosen));
        int warnings = 0;
        // Both kinds of warning contain "Forced location", so the count also catches one logged
        // twice, or one logged when nothing is forced.
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning && line.text.find("Forced location") != std::string::npos) {
                EXPECT_EQ(line.text, c.warning);
                ++warnings;
            }
        // The first character of an empty string is the terminating zero, so the row without a
        // warning expects a count of 0.
        EXPECT_EQ(warnings, *c.warning ? 1 : 0);
        runtime->scenes().UnloadSceneAsync(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

}  // namespace
