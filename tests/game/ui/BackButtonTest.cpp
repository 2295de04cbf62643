// The back key on the real start-up: accepted presses run the newest back-button action, with
// a lock of half a second between accepted presses.
#include <gtest/gtest.h>

#include "../core/TempFolder.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/ui/UIState.h"
#include "mvc/Context.h"

namespace {

// Runs the real start-up from the Init scene on fixed frames and drives it through an injected
// back key. Each press is put into the input queue and then one frame is stepped to handle it.
// Results are read from the captured log and from the UIState of the current context. The tests
// space their presses in frames, because the lock between accepted presses is measured in game
// time.
struct BackButtonTest : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    engine::LogCapture log;

    BackButtonTest() {
        engine::Platform::SetLanguageOverride("en");
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync(SceneNames::Init);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    ~BackButtonTest() override {
        // The scenes go while the runtime and input still exist, and input goes before the runtime
        // it was built on.
        runtime->scenes().UnloadAll();
        input.reset();
        runtime.reset();
        engine::Platform::SetLanguageOverride("");
    }
    UIState& uiState() { return engine::Runtime::CurrentService<mvc::Context>()->injector().Get<UIState>(); }
    void PressBack() {
        input->InjectBackKey();
        runtime->StepFrames(1);
    }
};

TEST_F(BackButtonTest, ServiceObjectLivesInTheFirstScene) {
    ASSERT_NE(runtime->scenes().GetScene(SceneNames::Init)->Find("Back Button Service"), nullptr);
}

TEST_F(BackButtonTest, PressesCloserThanTheLockAreIgnored) {
    struct Case { double gap; int accepted; };
    // Two gaps lie below the half-second lock and two above it, so the accepted count changes
    // between 0.45 and 0.6.
    const Case cases[] = {{0.2, 1}, {0.45, 1}, {0.6, 2}, {1.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        runtime->StepFrames(60);  // past any earlier lock
        log.Clear();
        PressBack();
        runtime->StepSeconds(0);  // nothing extra: the gap is counted in frames below
        // PressBack has already stepped one frame, hence the minus one: a gap of 0.2 s is 12
        // frames, 1 inside the first press and 11 here.
        runtime->StepFrames(static_cast<int>(c.gap * 60) - 1);
        PressBack();
        EXPECT_EQ(log.Count("[BackButtonServiceComponent] Back button pressed"), c.accepted);
        EXPECT_EQ(log.Count("[BackButtonPressed] Invoking back button action"), c.accepted);
    }
}

TEST_F(BackButtonTest, NewestActionRunsFirstAndAnEmptyStackIsSafe) {
    std::vector<std::string> ran;
    uiState().AddBackButtonAction("home", [&] { ran.push_back("home"); });
    uiState().AddBackButtonAction("settings", [&] { ran.push_back("settings"); });
    PressBack();
    // 40 frames are about 0.67 s, past the lock. With less than half a second here the next press
    // would be ignored.
    runtime->StepFrames(40);
    PressBack();
    runtime->StepFrames(40);
    PressBack();  // empty stack: nothing happens
    EXPECT_EQ(ran, (std::vector<std::string>{"settings", "home"}));
    // The third press is accepted and logged too, although only two actions ran.
    EXPECT_EQ(log.Count("[BackButtonPressed] Invoking back button action"), 3);
}

}  // namespace
