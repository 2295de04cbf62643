// The mission scenes are built from their layout files: the shipped files give every piece its
// picture without a complaint, and a bad entry of an edited file is reported while the rest of
// the scene loads and plays.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "../../game/missions/MissionFixture.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/scenery/ParallaxScrollingPlane.h"

namespace fs = std::filesystem;

namespace {

std::string ShippedData() { return SourceDir() + "/data"; }

// The shipped data folder but for one scene layout, edited by `edit`.
struct EditedLayout {
    TempFolder root;
    std::string previous = engine::Resources::DataRoot();
    EditedLayout(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        for (const auto& entry : fs::directory_iterator(ShippedData()))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root.path / entry.path().filename());
        fs::create_directory(root.path / "scenes");
        for (const auto& entry : fs::directory_iterator(ShippedData() + "/scenes"))
            if (entry.path().filename() != file) fs::create_symlink(entry.path(), root.path / "scenes" / entry.path().filename());
        std::ifstream in(ShippedData() + "/scenes/" + file);
        nlohmann::json layout = nlohmann::json::parse(in);
        edit(layout);
        root.Write("scenes/" + file, layout.dump(2));
        engine::Resources::SetDataRoot(root.path.string());
    }
    ~EditedLayout() { engine::Resources::SetDataRoot(previous); }
};

struct MissionLayoutTest : MissionFixture {
    int LayoutComplaints() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.rfind("[SceneLayout]", 0) == 0;
        return n;
    }
    void Load(const char* scene) {
        LoadHome();
        UnloadHome();
        runtime->scenes().LoadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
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
        for (const auto& piece : missionView->mainSpawner->sceneryElements()) kinds.insert(piece->object()->name);
        EXPECT_EQ(kinds.size(), c.roadPieces);
        EXPECT_EQ(scene->Find("Mission")->GetComponentsInChildren<ParallaxScrollingPlane>().size(), c.planes);
        std::set<std::string> ids;
        for (const auto& data : missionView->GetLocations()) ids.insert(data.id);
        EXPECT_EQ(ids, c.locations);
        for (engine::SpriteRenderer* sprite : scene->Find("Mission")->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_GT(sprite->sprite.PixelSize().x, 0) << sprite->object()->Path();
        runtime->scenes().UnloadSceneAsync(c.scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

TEST_F(MissionLayoutTest, ABadLocationTypeIsReportedAndTheMissionStillPlays) {
    EditedLayout edited("Mission_Ambulance_Countryside.json", [](nlohmann::json& layout) { layout["locations"][0]["type"] = "Dragon"; });
    Load(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE);
    EXPECT_TRUE(log.Contains("[SceneLayout] data/scenes/Mission_Ambulance_Countryside.json: locations[0].type: unknown name 'Dragon'"));
    EXPECT_EQ(LayoutComplaints(), 1);
    EXPECT_NE(view().selectedLocation(), nullptr);
    EXPECT_TRUE(view().timerRunning());
}

}  // namespace
