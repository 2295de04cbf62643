// The mission scenes are built from their layout files: the shipped files give every piece its
// picture without a complaint, and a bad entry of an edited file is reported while the rest of
// the scene loads and plays.
#include <set>

#include "EditedLayout.h"
#include "../../game/missions/MissionFixture.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/scenery/ParallaxScrollingPlane.h"

namespace {

// Loads mission scenes and judges them by the log lines that start with "[SceneLayout]" and by the
// state of the mission view. A test that needs a broken layout creates an EditedLayout before
// calling Load(), so the scene reads the edited file. The log keeps its lines from one load to the
// next, so a count covers all loads since the last Clear().
struct MissionLayoutTest : MissionFixture {
    int LayoutComplaints() const {
        int n = 0;
        // rfind from position 0 can match only at the start of the line; the comparison adds 1 or
        // 0.
        for (const auto& line : log.Lines()) n += line.text.rfind("[SceneLayout]", 0) == 0;
        return n;
    }
    void Load(const char* scene) {
        LoadHome();
        UnloadHome();
        runtime->scenes().LoadSceneAsync(scene);
        // The load is spread over frames, so the runtime steps one frame past LOAD_FRAMES before
        // the check.
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        // A failed ASSERT leaves only Load(); the calling test goes on.
        ASSERT_TRUE(runtime->scenes().IsLoaded(scene));
    }
};

TEST_F(MissionLayoutTest, TheShippedMissionLayoutsBuildEveryPieceWithItsPicture) {
    struct Case { const char* scene; size_t roadPieces; size_t planes; std::set<std::string> locations; };
    const Case cases[] = {
        {SceneNames::MISSION_AMBULANCE_COUNTRYSIDE, 5, 2, {"cat_in_tree", "bike_accident"}},
        {SceneNames::MISSION_HELI_CITY, 3, 5, {"rooftop_fire", "park_tree_fire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        EXPECT_EQ(LayoutComplaints(), 0);
        engine::Scene* scene = runtime->scenes().GetScene(c.scene);
        MissionView* missionView = scene->Find("Mission")->GetComponent<MissionView>();
        std::set<std::string> kinds;
        // A set, because pieces may share a name: three copies of one piece count as one kind.
        for (const auto& piece : missionView->mainSpawner->sceneryElements()) kinds.insert(piece->object()->name);
        EXPECT_EQ(kinds.size(), c.roadPieces);
        EXPECT_EQ(scene->Find("Mission")->GetComponentsInChildren<ParallaxScrollingPlane>().size(), c.planes);
        std::set<std::string> ids;
        for (const auto& data : missionView->GetLocations()) ids.insert(data.id);
        EXPECT_EQ(ids, c.locations);
        // A pixel width of zero would mean a sprite without its picture; the path tells which
        // object it is.
        for (engine::SpriteRenderer* sprite : scene->Find("Mission")->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_GT(sprite->sprite.PixelSize().x, 0) << sprite->object()->Path();
        runtime->scenes().UnloadSceneAsync(c.scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

TEST_F(MissionLayoutTest, ABadLocationTypeIsReportedAndTheMissionStillPlays) {
    // Only the first location is spoiled, so the mission can still select one and start its timer.
    EditedLayout edited("Mission_Ambulance_Countryside.json", [](nlohmann::json& layout) { layout["locations"][0]["type"] = "Dragon"; });
    Load(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
    EXPECT_TRUE(log.Contains("[SceneLayout] data/scenes/Mission_Ambulance_Countryside.json: locations[0].type: unknown name 'Dragon'"));
    EXPECT_EQ(LayoutComplaints(), 1);
    EXPECT_NE(view().selectedLocation(), nullptr);
    EXPECT_TRUE(view().timerRunning());
}

}  // namespace

namespace {

// One bad number in the city mission's layout: it is reported with file, path and field, the
// builder's fallback is used, and the mission builds and drives (no physics assertion).
TEST_F(MissionLayoutTest, ABadNumberInTheCityLayoutIsReportedAndTheFallbackBuildsTheMission) {
    // `object` and `field` say where the bad value goes in the JSON; `logged` is the message
    // expected after the file name.
    struct Case { const char* object; const char* field; double value; const char* logged; };
    const Case cases[] = {
        {"truck", "wheelRadius", 1e20, "truck.wheelRadius: a size must be from 0.01 to 10000, not 1e+20"},
        {"truck", "wheelRadius", 0, "truck.wheelRadius: a size must be from 0.01 to 10000, not 0"},
        {"band", "pieceWidth", 1e20, "band.pieceWidth: a size must be from 0.01 to 10000, not 1e+20"},
        {"band", "pieceWidth", -3, "band.pieceWidth: a size must be from 0.01 to 10000, not -3"},
        {"band", "groundDepth", 1e20, "band.groundDepth: a size must be from 0.01 to 10000, not 1e+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + std::to_string(c.value));
        // Made anew for each case from the shipped file, so a case carries its own bad value and
        // none of the earlier ones.
        EditedLayout edited("Mission_Ambulance_City.json", [&](nlohmann::json& layout) { layout[c.object][c.field] = c.value; });
        // Without this the second case would count two complaints, its own and the first one's.
        log.Clear();
        Load(SceneNames::MISSION_AMBULANCE_CITY);
        EXPECT_TRUE(log.Contains(std::string("[SceneLayout] data/scenes/Mission_Ambulance_City.json: ") + c.logged));
        EXPECT_EQ(LayoutComplaints(), 1);
        // Two seconds of play at 60 frames a second, so that physics runs on bodies built with the
        // fallback.
        runtime->StepFrames(120);
        MissionView* city = runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_CITY)->Find("Mission")->GetComponent<MissionView>();
        EXPECT_TRUE(city->timerRunning());
        EXPECT_NE(city->selectedLocation(), nullptr);
        // The scene has to go before the next case, which must build it again from its own layout.
        runtime->scenes().UnloadSceneAsync(SceneNames::MISSION_AMBULANCE_CITY);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

}  // namespace
