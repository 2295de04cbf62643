// The screenshot script command, run through the real driver headless.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Driver.h"
#include "engine/platform/Resources.h"
#include "engine/render/PixelBuffer.h"
#include "game/core/SceneNames.h"
#include "engine/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// Each test writes a script into a temporary folder and plays it through an app::Driver in this
// process, then judges the exit status and the files the script wrote. The driver lives only
// inside Run, so the checks read a screenshot or a tree dump and not live scene objects. SetUp
// sets the data root before any driver is built, and TearDown deletes the folder with its
// preferences, so no test starts from another's state.
class RenderCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetDataRoot(SourceDir() + "/data");
        dir = fs::temp_directory_path() / ("rh_render_cmd_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& script, const std::string& scene) {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        app::Options o;
        o.script = file.string();
        o.scene = scene;
        o.width = 320;
        o.height = 180;
        o.prefsDir = (dir / "prefs").string();
        app::Driver driver(o);
        return driver.Run();
    }
    fs::path dir;
};

TEST_F(RenderCommandsTest, ScreenshotWritesWhatIsOnScreenAtTheRunsSize) {
    fs::path shot = dir / "shot.png";
    ASSERT_EQ(Run("frames 5\nscreenshot " + shot.string() + "\n", SceneNames::SHOWCASE), 0);
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(s) << "a PNG was written";
    auto pixels = engine::PixelBuffer::FromSurface(s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 320);
    EXPECT_EQ(pixels->height(), 180);
    // The sky is light blue at the top left, the greetings panel cream at the right.
    engine::Color32 sky = pixels->GetPixel(100, 150);
    // Bounds on two channels leave room for shading but still reject a blank picture: white (255,
    // 255, 255) passes the blue bound and fails red < 220.
    EXPECT_GT(sky.b, 200);
    EXPECT_LT(sky.r, 220);
    engine::Color32 panel = pixels->GetPixel(305, 166);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.g, 220);
}

TEST_F(RenderCommandsTest, TapsReachTheInterfaceBeforeTheWorld) {
    // The drop-down's list entries are named after the option keys, so a script can pick one.
    fs::path tree = dir / "tree.txt";
    // The list entry can be tapped only once the first tap has opened the list, hence the frame
    // between them. The two frames before the dump let the choice reach the caption.
    std::string script = "frames 5\ntap LanguageDropdown\nframes 1\ntap Dropdown List/sv\nframes 2\ndump-tree " + tree.string() + "\n";
    ASSERT_EQ(Run(script, SceneNames::SHOWCASE), 0);
    std::ifstream in(tree);
    std::stringstream text;
    text << in.rdbuf();
    // The match covers the caption's whole component list, so adding a component to it breaks this
    // line even when the text is right.
    EXPECT_NE(text.str().find("Canvas/Controls/LanguageDropdown/Caption active=True self=True components=[engine::RectTransform, engine::Label] text=\"Svenska\""), std::string::npos);
    EXPECT_EQ(text.str().find("Dropdown List"), std::string::npos) << "the list closed";
}

TEST_F(RenderCommandsTest, ScreenshotIntoAMissingFolderFailsTheScript) {
    EXPECT_EQ(Run("screenshot " + (dir / "no" / "such" / "shot.png").string() + "\n", SceneNames::SHOWCASE), 1);
}

}  // namespace
