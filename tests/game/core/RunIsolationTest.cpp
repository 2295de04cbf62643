// Two runs of the real start-up one after the other in one process: nothing of the first run
// (sound switches, player state, language, running tweens, engine services) is seen by the second.
#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/core/UserState.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

namespace {

// One player's run: its own preferences, runtime, audio and input, started through "01_Init".
struct PlayerRun {
    // Declared first and so destroyed last: the destructor body still uses its path, and the
    // preferences point into it until then.
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::InputSystem> input;

    // The order counts: the preferences are opened before anything can read them, audio and input
    // are built on the runtime, and the content is registered before a scene is asked for by name.
    PlayerRun() {
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        audio = std::make_unique<engine::Audio>(*runtime);
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync("01_Init");
        // LoadSceneAsync only starts the load, so frames are stepped until the scene is in place;
        // the test expects the context to be there once the constructor returns.
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    // Takes the run down in reverse: the scenes go while audio, input and runtime still exist,
    // then the two services built on the runtime, then the runtime itself.
    ~PlayerRun() {
        runtime->scenes().UnloadAll();
        input.reset();
        audio.reset();
        runtime.reset();
        // The shared preferences outlive the run, so they are moved to a subfolder of their own
        // and no longer point at the entries this run stored.
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }
    // Needs a finished start-up, since the service pointer is dereferenced unchecked; the test
    // asserts it before its first use.
    mvc::Context& context() { return *runtime->Service<mvc::Context>(); }
    template <class T> T& Get() { return context().injector().Get<T>(); }
};

struct RunIsolationTest : ::testing::Test {
    // Fixes the platform language, so the expected "en" and the English text do not depend on the
    // machine running the test.
    RunIsolationTest() { engine::Platform::SetLanguageOverride("en"); }
    ~RunIsolationTest() override { engine::Platform::SetLanguageOverride(""); }
};

TEST_F(RunIsolationTest, TheSecondRunSeesNothingOfTheFirst) {
    // Declared outside the first run because the tween writes through its address; it has to
    // outlive both runs.
    float tweened = 0;
    {
        PlayerRun first;
        ASSERT_NE(first.runtime->Service<mvc::Context>(), nullptr);
        first.Get<AudioService>().SetEffectsActive(false);
        first.Get<AudioService>().SetMusicActive(false);
        first.Get<UserState>().AddProgressMarker("first-run");
        first.context().dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, std::string("sv"));
        ASSERT_EQ(first.Get<Language>().GetCurrent(), "sv");
        engine::Tweens::To(&tweened, 1.0f, 60.0f);  // still running when the run ends
        first.runtime->StepFrames(2);
        // Shows that a tween really is live when the run ends; without one the final comparison
        // would prove nothing.
        ASSERT_GE(engine::TweenManager::Existing()->ActiveCount(), 1u);
    }
    EXPECT_FALSE(engine::Runtime::HasCurrent());
    const float whenTheFirstRunEnded = tweened;
    // The tween did write during the first run, so an unchanged value later means that it stopped.
    ASSERT_GT(whenTheFirstRunEnded, 0.0f);

    PlayerRun second;
    EXPECT_EQ(engine::TweenManager::Existing(), nullptr) << "the first run's tween manager went with its runtime";
    EXPECT_EQ(second.runtime->Service<engine::Audio>(), second.audio.get());
    EXPECT_EQ(second.runtime->Service<engine::InputSystem>(), second.input.get());
    AudioService& audio = second.Get<AudioService>();
    // The first run switched both off, so finding them on shows that neither the service nor its
    // stored settings were carried over.
    EXPECT_TRUE(audio.effectsActive());
    EXPECT_TRUE(audio.musicActive());
    EXPECT_NE(audio.component(), nullptr);
    EXPECT_FALSE(second.Get<UserState>().HasProgressMarker("first-run"));
    // The first run ended in "sv"; the second has to take the platform's "en" again, in the player
    // state as well as in the language object.
    EXPECT_EQ(second.Get<UserState>().language, std::optional<std::string>("en"));
    EXPECT_EQ(second.Get<Language>().GetCurrent(), "en");
    EXPECT_EQ(second.Get<Language>().GetText("settings_title"), "Settings");
    // Ten frames give a leftover tween the chance to move the value before it is compared.
    second.runtime->StepFrames(10);
    EXPECT_EQ(tweened, whenTheFirstRunEnded) << "the first run's tween no longer writes";
}

}  // namespace
