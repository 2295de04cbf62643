// The end screen's template is built from its layout file: the shipped file makes every piece
// with a picture that exists, the continue button and the confetti emitters, all hidden until
// shown and without a complaint; a bad colour in an edited file is reported with file and path
// while the rest of the screen is still made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "../../game/core/TempFolder.h"
#include "content/prefabs/FinishedMissionPrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/missions/end/FinishedMissionView.h"

namespace fs = std::filesystem;

namespace {

// The caller owns the built object, and the view, children and components that the tests fetch
// from it are valid only while it lives.
std::unique_ptr<engine::Object> BuildTemplate() {
    // The template is registered before Load asks for it by name, so each test can build it
    // without relying on another test.
    content::RegisterFinishedMission();
    return engine::Prefab::Load(content::FINISHED_MISSION_TEMPLATE).Build();
}

// Sprite paths carry neither folder nor ending: "ui/panel" would be looked for as
// data/art/ui/panel.svg in the source tree.
bool ArtExists(const std::string& art) { return fs::exists(SourceDir() + "/data/art/" + art + ".svg"); }

TEST(FinishedMissionPrefabTest, TheShippedLayoutMakesEveryPieceHidden) {
    // The capture starts before the build, so complaints made while the template is built are
    // counted.
    engine::LogCapture log;
    std::unique_ptr<engine::Object> root = BuildTemplate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "FinishedMission");
    // The log is tested for being empty first, because front() on an empty list is undefined.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

    auto* view = root->GetComponent<FinishedMissionView>();
    ASSERT_NE(view, nullptr);
    // The view's two references are followed below, so the test stops here if either was not set.
    ASSERT_TRUE(view->content);
    ASSERT_TRUE(view->confetti);
    // activeSelf is the object's own switch, so each part must be hidden by itself and not through
    // a parent.
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_FALSE(view->confetti->activeSelf());

    // The slash steps into a child: the button's image sits on its Picture child, while the Button
    // component is on ContinueButton itself.
    for (const char* piece : {"Glow", "Rays", "Trophy", "StarLeft", "StarMiddle", "StarRight", "Ribbon", "ContinueButton/Picture"}) {
        SCOPED_TRACE(piece);
        engine::Object* o = view->content->FindChild(piece);
        ASSERT_NE(o, nullptr);
        auto* image = o->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(ArtExists(image->sprite.path)) << image->sprite.path;
    }
    EXPECT_NE(view->content->FindChild("ContinueButton")->GetComponent<engine::Button>(), nullptr);
    auto* jingle = view->content->GetComponent<AudioClipPlayer>();
    ASSERT_NE(jingle, nullptr);
    EXPECT_TRUE(jingle->playOnStart);
    EXPECT_TRUE(fs::exists(SourceDir() + "/data/audio/mission_success.ogg"));

    int emitters = 0;
    for (engine::Object* emitter : view->confetti->Children()) {
        SCOPED_TRACE(emitter->name);
        auto* ps = emitter->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ArtExists(ps->sprite.path)) << ps->sprite.path;
        // Every emitter gets the full list of six colours, so one that had been dropped as
        // unreadable would show here.
        EXPECT_EQ(ps->startColors.size(), 6u);
        EXPECT_EQ(ps->simulationSpace, engine::SimulationSpace::Local);
        ++emitters;
    }
    // 6 + 4 = 10. The loop checks whichever emitters exist, so without this count a missing one
    // would go unnoticed.
    EXPECT_EQ(emitters, 10) << "six rain emitters and four cannons";
}

// Builds from a data folder that differs from the shipped one in its scenes only.
TEST(FinishedMissionPrefabTest, ABadColourIsReportedAndTheRestIsMade) {
    const std::string shipped = SourceDir() + "/data";
    TempFolder data;
    // Everything except scenes is linked to the shipped data. Linking scenes too would make the
    // edited layout land in the source tree; instead the folder is a real one that holds just the
    // edited file.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), data.path / entry.path().filename());
    std::ifstream in(shipped + "/scenes/FinishedMission.json");
    nlohmann::json layout = nlohmann::json::parse(in);
    // Only the second colour is spoiled, so the message must name index 1.
    layout["confetti"]["colours"][1] = "sunny";
    data.Write("scenes/FinishedMission.json", layout.dump(2));
    const std::string previous = engine::Resources::DataRoot();
    // Switched only after the edited file is written, since the build reads its layout from this
    // root.
    engine::Resources::SetDataRoot(data.path.string());

    engine::LogCapture log;
    std::unique_ptr<engine::Object> root = BuildTemplate();
    // Put back straight after the build and before any ASSERT: an early return would otherwise
    // leave later tests reading from a deleted folder.
    engine::Resources::SetDataRoot(previous);
    EXPECT_TRUE(log.Contains("[SceneLayout] data/scenes/FinishedMission.json: confetti.colours[1]: expected a colour"));
    auto* view = root->GetComponent<FinishedMissionView>();
    ASSERT_NE(view, nullptr);
    engine::Object* first = view->confetti->GetChild(0);
    // One of the six shipped colours is bad, so five are left.
    EXPECT_EQ(first->GetComponent<engine::ParticleSystem>()->startColors.size(), 5u) << "the good colours stay";
    EXPECT_NE(view->content->FindChild("ContinueButton"), nullptr);
}

}  // namespace
