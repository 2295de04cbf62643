// The choice of the mission scene for the vehicle of the alarm.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/core/Configuration.h"
#include "game/core/Mission.h"
#include "game/core/SceneNames.h"
#include "game/missions/ForcedMission.h"
#include "game/missions/SelectMissionScene.h"
#include "mvc/Injector.h"

namespace {

// Runs the scene choice on an injector that holds little more than the mission state and the
// configuration, and checks the scene it leaves in the mission. A forced id goes first, then a
// queued suggestion, then a scene for the vehicle that was not played recently; a scene without a
// registered builder is passed over at each stage. Recent and suggested ids stay in the mission
// between calls, and the tests of the cycle rely on that. Warnings are matched by level as well as
// text, so the same words logged at another level do not count.
bool HasWarning(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find(text) != std::string::npos) return true;
    return false;
}

struct SelectMissionSceneTest : ::testing::Test {
    mvc::Injector injector;
    engine::LogCapture log;
    std::vector<std::string> registered;

    SelectMissionSceneTest() {
        engine::Random::SeedShared(7);
        injector.BindSingleton<Mission>();
        injector.BindSingleton<Configuration>();
        // Three scenes for the truck, one for the helicopter and none for the boat: a full cycle,
        // a vehicle without alternatives and a vehicle with nothing to choose.
        Configure({{"ambulance_default", SceneNames::MISSION_AMBULANCE_COUNTRYSIDE, MissionVehicleId::Truck},
                   {"ambulance_city", SceneNames::MISSION_AMBULANCE_CITY, MissionVehicleId::Truck},
                   {"ambulance_desert", SceneNames::MISSION_AMBULANCE_DESERT, MissionVehicleId::Truck},
                   {"heli_city", SceneNames::MISSION_HELI_CITY, MissionVehicleId::Helicopter}});
        for (const char* name : {SceneNames::MISSION_AMBULANCE_COUNTRYSIDE, SceneNames::MISSION_AMBULANCE_CITY,
                                 SceneNames::MISSION_AMBULANCE_DESERT, SceneNames::MISSION_HELI_CITY})
            Build(name);
    }
    ~SelectMissionSceneTest() override {
        // The registry is shared by the whole process, so names left in it would be seen as built
        // by later tests.
        for (const std::string& name : registered) engine::SceneRegistry::Unregister(name);
    }
    // Registers a builder under `name` unless one exists.
    void Build(const std::string& name) {
        // A builder registered elsewhere is left alone and not recorded, so the destructor does
        // not take away what this fixture did not add.
        if (engine::SceneRegistry::Has(name)) return;
        // An empty builder is enough: the choice only needs the name to exist, and the tests never
        // load the scene.
        engine::SceneRegistry::Register(name, [](engine::Scene&) {});
        registered.push_back(name);
    }
    void Unbuild(const std::string& name) {
        engine::SceneRegistry::Unregister(name);
        // Keeps the list in step with the registry, so the destructor does not unregister the name
        // a second time.
        std::erase(registered, name);
    }
    void Configure(const std::vector<Configuration::Mission::MissionScene>& scenes) {
        auto& map = injector.Get<Configuration>().mission.idMissionSceneMap;
        // Edits the bound configuration in place and replaces the whole table. Entries are keyed
        // by id, so the last one given for an id wins.
        map.clear();
        for (const auto& scene : scenes) map[scene.id] = scene;
    }
    Mission& mission() { return injector.Get<Mission>(); }
    std::string Select(MissionVehicleId vehicle) {
        mission().selectedVehicle = vehicle;
        // A new command for each call, so whatever it remembers from one choice to the next must
        // lie in the mission.
        SelectMissionScene(injector).Execute();
        return mission().selectedScene.id;
    }
};

TEST_F(SelectMissionSceneTest, ThreeTruckMissionsInARowUseEachSceneOnceThenTheCycleStartsOver) {
    std::set<std::string> played;
    for (int i = 0; i < 3; ++i) played.insert(Select(MissionVehicleId::Truck));
    // Three draws can fill a set of three ids only if none came twice, whatever the order.
    EXPECT_EQ(played, (std::set<std::string>{"ambulance_default", "ambulance_city", "ambulance_desert"}));
    EXPECT_EQ(mission().recentSceneIds.size(), 3u);
    std::string fourth = Select(MissionVehicleId::Truck);
    // With all three scenes recent nothing is left to draw, so the list is emptied and then holds
    // the fourth choice alone.
    EXPECT_EQ(mission().recentSceneIds, std::vector<std::string>{fourth});
    EXPECT_EQ(mission().selectedScene.vehicle, MissionVehicleId::Truck);
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] Selected mission with id=" + fourth + " scene=" + mission().selectedScene.name));
}

TEST_F(SelectMissionSceneTest, AQueuedSuggestionIsPlayedNextWhateverTheVehicleAndOnlyOnce) {
    mission().suggestedSceneIds = {"ambulance_desert"};
    // The desert scene belongs to the truck, yet it is played for a helicopter: a suggestion is
    // not checked against the vehicle.
    EXPECT_EQ(Select(MissionVehicleId::Helicopter), "ambulance_desert");
    EXPECT_TRUE(log.Contains("suggested mission count: 1"));
    EXPECT_TRUE(log.Contains("use suggested mission: ambulance_desert"));
    EXPECT_TRUE(log.Contains("suggested mission count after: 0"));
    EXPECT_TRUE(mission().suggestedSceneIds.empty());
    EXPECT_EQ(Select(MissionVehicleId::Helicopter), "heli_city");
    // The second call finds the queue empty and falls back to the vehicle's own scene, so the line
    // appears once over both calls.
    EXPECT_EQ(log.Count("use suggested mission"), 1);
}

TEST_F(SelectMissionSceneTest, AVehicleWithoutScenesIsAnErrorAndLeavesNoSceneToLoad) {
    // Leaves a real scene selected, so the empty id and name after the boat show that the failed
    // choice clears the old one.
    Select(MissionVehicleId::Truck);
    log.Clear();
    EXPECT_EQ(Select(MissionVehicleId::Boat), "");
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] No mission scene for vehicle=Boat"));
    EXPECT_EQ(mission().selectedScene.name, "");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

TEST_F(SelectMissionSceneTest, ScenesThatAreNotBuiltAreNeverChosen) {
    Unbuild(SceneNames::MISSION_AMBULANCE_CITY);
    Unbuild(SceneNames::MISSION_AMBULANCE_DESERT);
    // Only one truck scene is still built, so it comes up on each of the four calls, even though
    // it is the most recent one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Select(MissionVehicleId::Truck), "ambulance_default");
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] Mission id=ambulance_city names the scene Mission_Ambulance_City, which is not built; skipped"));
    // A suggestion without a built scene waits in the queue.
    mission().suggestedSceneIds = {"ambulance_desert"};
    EXPECT_EQ(Select(MissionVehicleId::Truck), "ambulance_default");
    EXPECT_EQ(mission().suggestedSceneIds, std::vector<std::string>{"ambulance_desert"});
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] Suggested mission id=ambulance_desert has no built scene; kept for later"));
    // Only unbuilt scenes for the vehicle: nothing to load.
    Unbuild(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
    // The waiting suggestion has no builder either, so neither the queue nor the truck's scenes
    // can supply anything.
    EXPECT_EQ(Select(MissionVehicleId::Truck), "");
}

TEST_F(SelectMissionSceneTest, AForcedSceneGoesBeforeTheQueueWhateverTheVehicleAndAnUnknownOneLeavesTheNormalChoice) {
    // Only this test binds ForcedMission. The others run without it, so the choice must also work
    // when the injector has no such binding.
    injector.BindSingleton<ForcedMission>();
    ForcedMission& forced = injector.Get<ForcedMission>();
    mission().suggestedSceneIds = {"ambulance_desert"};

    forced.sceneId = "heli_city";
    // A forced id stays in force until it is changed or cleared, unlike a suggestion, which is
    // used up by one choice.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Select(MissionVehicleId::Truck), "heli_city");
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] Forced mission id=heli_city"));
    // The real queue waits behind it; the cycle bookkeeping goes on as for any choice.
    EXPECT_EQ(mission().suggestedSceneIds, std::vector<std::string>{"ambulance_desert"});
    // The recent list takes the forced scene each time, so the same id can stand in it more than
    // once.
    EXPECT_EQ(mission().recentSceneIds, (std::vector<std::string>{"heli_city", "heli_city", "heli_city"}));

    struct Case { const char* sceneId; const char* warning; };
    Unbuild(SceneNames::MISSION_AMBULANCE_CITY);
    // An id missing from the configuration and a configured id without a builder are treated
    // alike: one warning text, then the normal choice.
    for (Case c : {Case{"no_such_mission", "[SelectMissionScene::Execute] Forced mission id=no_such_mission has no built scene; the normal choice stands"},
                   Case{"ambulance_city", "[SelectMissionScene::Execute] Forced mission id=ambulance_city has no built scene; the normal choice stands"}}) {
        SCOPED_TRACE(c.sceneId);
        forced.sceneId = c.sceneId;
        // Each case uses up the suggestion, so it is queued again for the next one.
        mission().suggestedSceneIds = {"ambulance_desert"};
        log.Clear();
        EXPECT_EQ(Select(MissionVehicleId::Helicopter), "ambulance_desert");
        EXPECT_TRUE(HasWarning(log, c.warning));
        EXPECT_TRUE(mission().suggestedSceneIds.empty());
    }

    // Off: the normal rules, the queue first.
    forced.Clear();
    mission().suggestedSceneIds = {"ambulance_desert"};
    log.Clear();
    EXPECT_EQ(Select(MissionVehicleId::Helicopter), "ambulance_desert");
    // heli_city is in the recent list from the forced calls, but it is the helicopter's only
    // scene, so it is chosen again.
    EXPECT_EQ(Select(MissionVehicleId::Helicopter), "heli_city");
    // The log was cleared after forcing ended, so this covers just the two calls made without a
    // forced id.
    EXPECT_FALSE(log.Contains("Forced mission"));
}

}  // namespace
