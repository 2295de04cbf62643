// The driver's input commands on a test scene: tap on a collider by name, tap-at in screenshot
// pixels, swipe, drag, press and release, fingers and back, through the real driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Driver.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/TouchTrigger.h"

namespace {

// Turns input events into log lines, so that a script run by a headless driver can be judged by
// its text. The components here write a line when they are clicked, dragged or swiped over, and
// the fixture registers a small scene holding them, writes a script file and runs the driver on
// both. One test lets the script check the log as it goes, then counts the captured lines to catch
// repeats. The other feeds one bad line per run and expects status 1 with a message on stderr.
class ClickLogger : public engine::Component, public engine::IPointerClickHandler, public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    void OnPointerClick(const engine::PointerEventData&) override { engine::Log::Info("[ClickLogger] Clicked {0}", object()->name); }
    void OnBeginDrag(const engine::PointerEventData&) override { engine::Log::Info("[ClickLogger] Began dragging {0}", object()->name); }
    void OnDrag(const engine::PointerEventData&) override {}
    void OnEndDrag(const engine::PointerEventData& e) override {
        engine::Log::Info("[ClickLogger] Dragged {0} to {1} {2}", object()->name, e.position.x, e.position.y);
    }
};

// Logs swipes, the most fingers seen at once, and the back key.
class InputLogger : public engine::Component {
public:
    // The connection is held only between OnEnable and OnDisable, so a disabled logger reports no
    // swipes.
    void OnEnable() override {
        _swipe = engine::Input::System()->gestures().fingerSwipe.Connect([](const engine::Finger& f) {
            engine::Log::Info("[InputLogger] Swipe {0} {1}", f.swipeScreenDelta().x, f.swipeScreenDelta().y);
        });
    }
    void OnDisable() override {
        _swipe.Disconnect();
    }
    // Polled every frame, so fingers held down for several frames log the current count
    // repeatedly; the test therefore doesn't count that line.
    void Update(float) override {
        if (engine::Input::touchCount() > 1) engine::Log::Info("[InputLogger] {0} fingers", engine::Input::touchCount());
        if (engine::Input::backKeyDown()) engine::Log::Info("[InputLogger] Back");
    }

private:
    engine::Connection _swipe;
};

constexpr const char* SCENE = "InputCommandsTest";

// The names and positions here are part of the tests: scripts address objects by name, and the
// expected pixels follow from the coordinates.
void BuildScene(engine::Scene& scene) {
    engine::Object* cam = scene.CreateRoot("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->orthographicSize = 3.6f;  // 1280 x 720: 100 pixels a unit
    scene.CreateRoot("Logger")->AddComponent<InputLogger>();
    // With 100 pixels a unit and the origin mid-screen, (x, y) lands at pixel (640 + 100x, 360 +
    // 100y) from the bottom left. Button at (-2, -1) is centred on (440, 260), and its one-unit
    // collider spans 100 pixels each way.
    auto area = [&](const char* name, float x, float y) {
        engine::Object* o = scene.CreateRoot(name);
        o->transform.SetLocalPosition({x, y, 0});
        o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return o;
    };
    area("Button", -2, -1)->AddComponent<ClickLogger>();
    area("Target", 2, 1)->AddComponent<ClickLogger>();
    engine::Object* pad = area("Pad", 0, 0);
    pad->AddComponent<ClickLogger>();
    pad->CreateChild("Pad Art");
    // x = 30 gives pixel 640 + 3000 = 3640, well past the 1280 width, so the collider exists but
    // can't be tapped.
    area("Far Away", 30, 0)->AddComponent<ClickLogger>();
    auto* holder = area("Holder", -4, 2)->AddComponent<TouchTrigger>();
    // Nothing here keeps the returned connections, and the handlers still have to fire while the
    // script runs.
    holder->onTouched.Connect([] { engine::Log::Info("[Holder] Pressed"); }).Release();
    holder->onTouchReleasedEvent.Connect([] { engine::Log::Info("[Holder] Released"); }).Release();
    scene.CreateRoot("No Collider");
}

struct InputCommandsTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("rh_input_commands_" + std::to_string(::getpid()));
    InputCommandsTest() {
        std::filesystem::create_directories(dir);
        engine::SceneRegistry::Register(SCENE, BuildScene);
    }
    ~InputCommandsTest() override { std::filesystem::remove_all(dir); }
    // Returns the driver's exit status. Each call overwrites the same script file, but runs within
    // one test share the prefs folder.
    int Run(const std::string& script) {
        std::string path = (dir / "test.script").string();
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the driver is built.
        std::ofstream(path) << script;
        app::Options o;
        o.headless = true;
        o.script = path;
        o.scene = SCENE;
        o.prefsDir = (dir / "prefs").string();
        app::Driver driver(o);
        return driver.Run();
    }
};

TEST_F(InputCommandsTest, CommandsActAsFingersAndTheBackKey) {
    // Must exist before Run, or the counts below would miss lines.
    engine::LogCapture logs;
    int status = Run(
        "frames 5\n"
        "tap Button\n"
        "expect-log [ClickLogger] Clicked Button\n"
        "tap-at 840 260\n"  // Target at (2, 1): pixel (840, 460) from the bottom, 260 from the top
        "expect-log [ClickLogger] Clicked Target\n"
        "swipe 200 100\n"  // right and down on the screenshot: y up is -100
        "expect-log [InputLogger] Swipe 200 -100\n"
        "drag 640 360 740 300 0.5\n"
        "expect-log [ClickLogger] Dragged Pad to 740 420\n"
        "drag-to Pad Target 0.5\n"
        "expect-log [ClickLogger] Dragged Pad to 840 460\n"
        "tap Pad Art\n"  // a picture without a collider is tapped through its parent's
        "press Holder\n"
        "frames 10\n"
        "expect-log [Holder] Pressed\n"
        "release Holder\n"
        "expect-log [Holder] Released\n"
        "fingers 3\n"
        "expect-log [InputLogger] 3 fingers\n"
        "back\n"
        "expect-log [InputLogger] Back\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(logs.Count("[ClickLogger] Clicked Button"), 1);
    EXPECT_EQ(logs.Count("[ClickLogger] Clicked Target"), 1);
    EXPECT_EQ(logs.Count("[ClickLogger] Clicked Pad"), 2);  // its picture's tap and the middle one of the three fingers; the drags ended off it
    EXPECT_EQ(logs.Count("[InputLogger] Swipe"), 1);       // taps and the slow drag are no swipes
    // Holder stays pressed for ten frames, yet the press may be reported only once.
    EXPECT_EQ(logs.Count("[Holder] Pressed"), 1);
    EXPECT_EQ(logs.Count("[InputLogger] Back"), 1);
}

TEST_F(InputCommandsTest, BadTargetsFailTheScriptWithAClearMessage) {
    struct Case { const char* line; const char* message; };
    const Case cases[] = {
        {"tap Nowhere", "tap: no active object 'Nowhere'"},
        {"tap No Collider", "tap: 'No Collider' has no active 2D collider or interface rectangle"},
        {"tap Far Away", "tap: 'Far Away' is off screen at (3640, 360)"},
        {"release Holder", "release: 'Holder' is not pressed"},
        {"fingers 0", "fingers needs a whole number from 1 to 10"},
        {"tap-at 10 x", "tap-at needs two pixel numbers X Y"},
        {"drag-to Nowhere Pad 0.5", "drag-to: no active object 'Nowhere'"},
        {"drag-to Pad Target soon", "drag-to needs NAME TARGET SECONDS, got 'soon'"},
    };
    // A bad line ends its script with status 1, so each case needs its own run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Capture wraps only the run, so the text searched belongs to this case alone.
        testing::internal::CaptureStderr();
        int status = Run(std::string("frames 5\n") + c.line + "\n");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

}  // namespace
