// Scene handling helpers: the guard that routes a lone content scene to the first scene, and
// clearing the preferences.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "game/core/CheckFramework.h"
#include "game/core/DebugView.h"
#include "game/core/SceneNames.h"

namespace {

TEST(SceneFlowTest, ContentSceneStartedAloneIsReplacedByTheFirstScene) {
    engine::Runtime runtime;
    engine::SceneRegistry::Register("GuardedContent", [](engine::Scene& s) { s.CreateRoot("Guard")->AddComponent<CheckFramework>(); });
    engine::SceneRegistry::Register("EmptyInit", [](engine::Scene& s) { s.CreateRoot("Root"); });
    // The first scene is registered as a bare root, so the test checks the routing alone, without
    // the real start-up.
    engine::SceneRegistry::Register(SceneNames::Init, [](engine::Scene& s) { s.CreateRoot("Root"); });
    runtime.scenes().LoadSceneAsync("GuardedContent");
    // Two loads follow each other here, the content scene and then the first scene the guard asks
    // for, so the frames of one load would not be enough.
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES * 3);
    ASSERT_EQ(runtime.scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(runtime.scenes().LoadedScenes()[0]->name(), SceneNames::Init);

    // With the first scene loaded, the guard leaves things alone.
    runtime.scenes().LoadSceneAsync("GuardedContent");
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES * 3);
    // Both scenes are loaded side by side: loading by itself adds a scene, so the replacement
    // above was the work of the guard.
    EXPECT_TRUE(runtime.scenes().IsLoaded("GuardedContent"));
    EXPECT_TRUE(runtime.scenes().IsLoaded(SceneNames::Init));
}

TEST(SceneFlowTest, ClearPreferencesDeletesEveryEntryOnDisk) {
    TempFolder folder;
    engine::Preferences::Shared().Open(folder.path.string());
    engine::Preferences::Shared().SetString("BRX_user_state", "{}");
    engine::Preferences::Shared().SetString("BANNER", "3");
    // The entries have to be on disk before they are cleared; otherwise the empty file read below
    // would prove nothing.
    engine::Preferences::Shared().Save();
    engine::Runtime runtime;
    auto* view = runtime.scenes().CreateScene("Debug")->CreateRoot("Debug")->AddComponent<DebugView>();
    view->ClearPreferences();
    // A second Preferences object reads the folder afresh, so clearing the shared one in memory
    // without writing it out would fail here.
    engine::Preferences reread;
    reread.Open(folder.path.string());
    EXPECT_TRUE(reread.All().empty());
    engine::Preferences::Shared().Open((folder.path / "after").string());
}

}  // namespace
