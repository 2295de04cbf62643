// The normal start through the real driver, headless: the logo movie on screen, a tap on the
// skip control leading to the home scene, and the development control of --debug.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/PixelBuffer.h"
#include "game/core/SceneNames.h"
#include "engine/SourceDir.h"

namespace {

namespace fs = std::filesystem;

class StartupFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetDataRoot(SourceDir() + "/data");
        dir = fs::temp_directory_path() / ("rh_startup_flow_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // `stand-in NAME` puts a small scene with a root of that name under NAME, for the scenes
        // this test does not need the real content of.
        app::Script::RegisterCommand("stand-in", 1, 1, [this](app::Driver&, const app::ScriptLine& line) {
            const std::string name = line.args[0];
            if (!replaced.count(name)) {
                const auto* old = engine::SceneRegistry::Get(name);
                replaced[name] = old ? std::optional(*old) : std::nullopt;
            }
            // The name is captured by value because the builder runs later, when the scene is
            // loaded, after this command's own variables are gone.
            engine::SceneRegistry::Register(name, [name](engine::Scene& s) { s.CreateRoot("StandIn " + name); });
            return std::string();
        });
    }
    void TearDown() override {
        for (auto& [name, builder] : replaced) {
            if (builder) engine::SceneRegistry::Register(name, *builder);
            else engine::SceneRegistry::Unregister(name);
        }
        fs::remove_all(dir);
    }

    // Calls within one test share the script file and the prefs folder, so a later call starts
    // from the preferences an earlier one stored unless the test deletes them.
    int Run(const std::string& script, bool debug = false) {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        app::Options o;
        o.script = file.string();
        o.width = 320;
        o.height = 180;
        o.prefsDir = (dir / "prefs").string();
        o.debug = debug;
        app::Driver driver(o);
        return driver.Run();
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir;
    // The capture lasts as long as the fixture, so lines from one Run are still there in the next
    // until Clear is called.
    engine::LogCapture log;
    std::map<std::string, std::optional<engine::SceneRegistry::Builder>> replaced;
};

TEST_F(StartupFlowTest, TheLogoMovieIsOnScreenDuringTheIntro) {
    fs::path shot = dir / "movie.png";
    ASSERT_EQ(Run("frames 30\n"
                  "expect-scene " + std::string(SceneNames::VosselIntro) + "\n"
                  "expect-log [MoviePlayer] Playing 'logo.mp4'\n"
                  "screenshot " + shot.string() + "\n"),
              0);
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(s);
    auto pixels = engine::PixelBuffer::FromSurface(s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(pixels);
    // The 16:9 movie fills the 16:9 screen; its mint shows at the edges.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{315, 175}}) {
        // Both points lie 4 pixels in from opposite corners of the 320x180 picture, so black bars
        // along an edge would show up here. The tolerance of 16 accepts red from 162 to 194.
        engine::Color32 c = pixels->GetPixel(x, y);
        EXPECT_NEAR(c.r, 178, 16) << x << "," << y;
        EXPECT_NEAR(c.g, 236, 16) << x << "," << y;
        EXPECT_NEAR(c.b, 214, 16) << x << "," << y;
    }
}

TEST_F(StartupFlowTest, TappingTheSkipControlAtOnceLeadsToHome) {
    fs::path tree = dir / "tree.txt";
    ASSERT_EQ(Run("stand-in " + std::string(SceneNames::PERSISTENT_UI) + "\n"
                  "stand-in " + std::string(SceneNames::Home) + "\n"
                  "frames 8\n"
                  "expect-scene " + std::string(SceneNames::VosselIntro) + "\n"
                  "tap SkipButton\n"
                  "frames 6\n"
                  "expect-scene " + std::string(SceneNames::Home) + "\n"
                  "expect-scene " + std::string(SceneNames::PERSISTENT_UI) + "\n"
                  "expect-scene " + std::string(SceneNames::Init) + "\n"
                  "dump-tree " + tree.string() + "\n"),
              0);
    const std::string dump = Read(tree);
    EXPECT_NE(dump.find("scene " + std::string(SceneNames::Home)), std::string::npos) << dump;
    // The expect-scene lines only prove that scenes are present. That the intro was unloaded has
    // to be read from the dump.
    EXPECT_EQ(dump.find("scene " + std::string(SceneNames::VosselIntro)), std::string::npos) << "the intro is gone";
    EXPECT_TRUE(log.Contains("[MoviePlayer] 'logo.mp4' cancelled by a touch"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(StartupFlowTest, TheDebugOptionShowsTheControlThatClearsThePreferences) {
    // The same script runs in both cases. Without --debug the tap on ClearPreferencesButton is
    // expected to fail the script, giving status 1.
    struct Case { const char* name; bool debug; int status; };
    const Case cases[] = {{"with --debug", true, 0}, {"in normal play", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "prefs");
        log.Clear();
        fs::path before = dir / "before.json", after = dir / "after.json";
        // The file left by the --debug case must go, or the check that normal play never wrote it
        // would fail on the old copy.
        fs::remove(after);
        int status = Run("frames 10\n"
                         "dump-prefs " + before.string() + "\n"
                         "tap ClearPreferencesButton\n"
                         "expect-log [DebugView::ClearPreferences] Cleared all preferences\n"
                         "dump-prefs " + after.string() + "\n",
                         c.debug);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(Read(before).find("BRX_user_state"), std::string::npos) << "the player state was stored at start";
        if (c.debug) {
            EXPECT_EQ(Read(after).find("BRX_user_state"), std::string::npos) << Read(after);
            // The stored file is read after the driver has ended, so this also proves that
            // shutting down did not write the player state back.
            EXPECT_EQ(Read(dir / "prefs" / "preferences.json").find("BRX_user_state"), std::string::npos);
        } else {
            // The missing second dump shows that the script stopped before its last line, and the
            // stored state is still there.
            EXPECT_FALSE(fs::exists(after));
            EXPECT_NE(Read(dir / "prefs" / "preferences.json").find("BRX_user_state"), std::string::npos);
        }
    }
}

}  // namespace
