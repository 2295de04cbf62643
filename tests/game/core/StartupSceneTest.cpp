// The real first scene, headless: the order of the start-up log lines and what it leaves behind.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/Configuration.h"
#include "game/core/GameContext.h"
#include "game/core/GameRoot.h"
#include "game/core/SceneNames.h"
#include "mvc/Context.h"

namespace {

// Runs the real first scene on a headless runtime and checks it in three stages. The captured log
// must begin with the listed lines, from binding through configuration to the first save of a new
// user. Then the loaded scene must hold a GameRoot whose context is also the current service.
// Last, leaving the inner block destroys the runtime, and the context must no longer be reachable.
TEST(StartupSceneTest, InitSceneStartsTheGameInOrder) {
    TempFolder prefs;
    // The folder is new and empty, so no stored user is found: that gives the empty userDataString
    // line and the new user in the expected log.
    engine::Preferences::Shared().Open(prefs.path.string());
    // Capturing begins before the runtime exists, so the first start-up line is not missed.
    engine::LogCapture log;
    {
        engine::Runtime runtime;
        content::RegisterContent();
        // The first scene requests the intro and the persistent interface; where a scene is
        // not built yet, an empty one stands in.
        std::vector<std::string> standIns;
        for (const char* name : {SceneNames::PERSISTENT_UI, SceneNames::Home})
            if (!engine::SceneRegistry::Has(name)) {
                // Only names not yet registered get an empty scene, and only those are noted for
                // removal, so a real scene's registration is left alone.
                engine::SceneRegistry::Register(name, [](engine::Scene&) {});
                standIns.push_back(name);
            }
        runtime.scenes().LoadSceneAsync(SceneNames::Init);
        runtime.StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
        ASSERT_TRUE(runtime.scenes().IsLoaded(SceneNames::Init));

        std::vector<std::string> lines;
        for (auto& l : log.Lines()) lines.push_back(l.text);
        const std::vector<std::string> expected = {
            "[BindServices::Execute] Binding services",
            "[BindModels::Execute] Binding models",
            "[BindMediators::Execute] Binding mediators",
            "[BindCommands::Execute] Binding commands",
            "[StartCommand::Execute] Starting ...",
            "[InitConfigCommand] Init Config",
            "[ConfigService::LoadConfigFiles] Loading configuration file with id=rooms",
            "[ConfigService::LoadConfigFiles] Loading configuration file with id=items",
            "[ConfigService::LoadConfigFiles] Loading configuration file with id=mission_scenes",
            "[InitUserCommand] Initializing user",
            "[InitUserCommand] userDataString=",
            "[InitUserCommand] Creating new user",
            "[StorageService::Save] Saving data with key = BRX_user_state",
        };
        // Guards the range below: with fewer lines, begin plus the expected size would run past
        // the end.
        ASSERT_GE(lines.size(), expected.size());
        // Only the first 13 lines are compared; what is logged after them may vary, as long as it
        // is no error.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);

        engine::Object* root = runtime.scenes().GetScene(SceneNames::Init)->Find("GameRoot");
        ASSERT_NE(root, nullptr);
        GameRoot* gameRoot = root->GetComponent<GameRoot>();
        ASSERT_NE(gameRoot, nullptr);
        ASSERT_NE(gameRoot->context(), nullptr);
        EXPECT_EQ(engine::Runtime::CurrentService<mvc::Context>(), gameRoot->context());
        EXPECT_EQ(gameRoot->context()->root(), root);
        EXPECT_EQ(engine::Platform::TargetFrameRate(), 60);
        EXPECT_EQ(gameRoot->context()->injector().Get<Configuration>().hiddenObject.rooms.size(), 12u);
        // The chain ran once: more frames add no start-up lines.
        runtime.StepFrames(10);
        EXPECT_EQ(log.Count("[StartCommand::Execute] Starting ..."), 1);
        for (const std::string& name : standIns) engine::SceneRegistry::Unregister(name);
    }
    EXPECT_EQ(engine::Runtime::CurrentService<mvc::Context>(), nullptr);  // the context went with its scene
    // The preferences are shared and outlive this test, so they are moved off the folder that
    // holds the saved user.
    engine::Preferences::Shared().Open((prefs.path / "after").string());
}

}  // namespace
