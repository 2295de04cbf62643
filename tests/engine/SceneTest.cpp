// Scene loading over frames: progress, held-back activation, loads side by side activating in
// order, a load at once, single mode, unloading, unknown names; and templates instantiated as
// separate copies.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using engine::LoadSceneMode;
using engine::Object;

namespace {

// Registers three small scenes, each building one root object ("ARoot", "BRoot", "CRoot") whose
// Probe writes its lifecycle calls to the shared journal. The tests start loads or unloads, step
// the runtime frame by frame, and compare the journal text with the progress and the loaded
// scenes, so the order of calls is checked as well as the outcome. The journal is declared before
// the runtime and so is destroyed after it, which keeps it alive for probes torn down with the
// runtime.
struct SceneTest : ::testing::Test {
    Journal journal;
    engine::Runtime runtime;
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            std::string n = name;
            // The builder captures this fixture, and gtest makes a new fixture for each test, so
            // the names are registered again every time. The name is captured by value because the
            // loop variable is gone when the scene is built.
            engine::SceneRegistry::Register(n, [this, n](engine::Scene& s) { s.CreateRoot(n + "Root")->AddComponent<Probe>(journal); });
        }
    }
};

TEST_F(SceneTest, AdditiveLoadReportsProgressOverFramesThenActivates) {
    auto op = runtime.scenes().LoadSceneAsync("A");
    // The first sample is taken before any frame runs; three frames then add 0.3, 0.6 and 1.0,
    // which makes the four values asserted below.
    std::vector<float> progress{op->progress};
    bool completed = false;
    // Without Release the returned connection would be dropped at once, and the handler with it.
    op->completed.Connect([&](engine::AsyncOperation&) { completed = true; }).Release();
    while (!op->isDone) {
        runtime.StepFrames(1);
        progress.push_back(op->progress);
    }
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[0], 0.0f);
    EXPECT_FLOAT_EQ(progress[1], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.6f);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(runtime.scenes().IsLoaded("A"));
    // Activation happens at the start of the frame, so Start follows in the same frame.
    EXPECT_EQ(journal.Joined(), "ARoot.Awake ARoot.OnEnable ARoot.Start");
}

TEST_F(SceneTest, HeldBackActivationStaysAtNinetyPercentWithObjectsAsleep) {
    auto op = runtime.scenes().LoadSceneAsync("A");
    op->allowSceneActivation = false;
    // Far more than the three frames a free load takes, so staying at 0.9 is due to the hold and
    // not to a lack of time.
    runtime.StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(runtime.scenes().IsLoaded("A"));
    EXPECT_EQ(journal.Joined(), "");
    // A later load goes on loading side by side but activates only after the held one: in the
    // same frame, as it is ready by then.
    auto later = runtime.scenes().LoadSceneAsync("B");
    runtime.StepFrames(5);
    EXPECT_FALSE(later->isDone);
    EXPECT_FLOAT_EQ(later->progress, 0.9f);
    EXPECT_EQ(journal.Joined(), "");
    op->allowSceneActivation = true;
    runtime.StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(later->isDone);
    // Both scenes wake in request order before either one starts: Start runs later in the frame,
    // after all activations.
    EXPECT_EQ(journal.Joined(), "ARoot.Awake ARoot.OnEnable BRoot.Awake BRoot.OnEnable ARoot.Start BRoot.Start");
    auto loaded = runtime.scenes().LoadedScenes();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->name(), "A");
    EXPECT_EQ(loaded[1]->name(), "B");
}

TEST_F(SceneTest, LoadSceneActivatesAtOnceAndRefusesAnUnknownName) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime.scenes().LoadScene("A"));
    EXPECT_TRUE(runtime.scenes().IsLoaded("A"));
    // Awake and OnEnable run inside LoadScene itself, while Start waits for the next frame.
    EXPECT_EQ(journal.Joined(), "ARoot.Awake ARoot.OnEnable");
    runtime.StepFrames(1);
    EXPECT_EQ(journal.Joined(), "ARoot.Awake ARoot.OnEnable ARoot.Start");
    EXPECT_FALSE(runtime.scenes().LoadScene("Nowhere"));
    EXPECT_EQ(runtime.scenes().LoadedScenes().size(), 1u);
    EXPECT_TRUE(log.Contains("'Nowhere'"));
}

TEST_F(SceneTest, SingleModeReplacesAllAndUnloadTearsDown) {
    runtime.scenes().LoadSceneAsync("A");
    runtime.scenes().LoadSceneAsync("B");
    runtime.StepFrames(8);
    // Drops the calls from loading A and B, so that the journal below holds only the replacement.
    journal.Clear();
    std::vector<std::string> unloaded;
    runtime.scenes().sceneUnloaded.Connect([&](const std::string& n) { unloaded.push_back(n); }).Release();
    auto op = runtime.scenes().LoadSceneAsync("C", LoadSceneMode::Single);
    runtime.StepFrames(3);
    EXPECT_TRUE(op->isDone);
    ASSERT_EQ(runtime.scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(runtime.scenes().LoadedScenes()[0]->name(), "C");
    // The scenes go newest first: B was loaded after A and is unloaded before it.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"B", "A"}));
    // The old scenes are torn down completely before the new root wakes, so objects of C never
    // wake beside live ones of A or B.
    EXPECT_EQ(journal.Joined(), "BRoot.OnDisable BRoot.OnDestroy ARoot.OnDisable ARoot.OnDestroy CRoot.Awake CRoot.OnEnable CRoot.Start");

    journal.Clear();
    auto un = runtime.scenes().UnloadSceneAsync("C");
    ASSERT_TRUE(un);
    // The unload is only requested at this point; the scene stays loaded until the next frame
    // carries it out.
    EXPECT_TRUE(runtime.scenes().IsLoaded("C"));
    runtime.StepFrames(1);
    EXPECT_TRUE(un->isDone);
    EXPECT_FALSE(runtime.scenes().IsLoaded("C"));
    EXPECT_EQ(journal.Joined(), "CRoot.OnDisable CRoot.OnDestroy");
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    runtime.scenes().LoadSceneAsync("A");
    runtime.StepFrames(3);
    // Capturing starts after A has loaded, so the single error counted below belongs to the
    // unknown name.
    engine::LogCapture log;
    // Single mode is the harder case: the name must be refused before anything is unloaded, or A
    // would be lost. The operation comes back already failed and done, without a frame.
    auto op = runtime.scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Single);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(op->isDone);
    // Frames run on to show that no delayed unload of A follows the refusal.
    runtime.StepFrames(3);
    EXPECT_TRUE(runtime.scenes().IsLoaded("A"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("'Nowhere'"));
    EXPECT_EQ(runtime.scenes().UnloadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, ReleaseUnusedResourcesRunsReleasers) {
    int released = 0;
    engine::SceneManager::AddResourceReleaser([&] { ++released; });
    auto op = runtime.scenes().UnloadUnusedAssets();
    runtime.StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(released, 1);
}

TEST_F(SceneTest, PrefabInstancesAreSeparateCopies) {
    // The template is a function that fills a given root, and it runs once per instance, which is
    // why the copies share no objects.
    engine::Prefab::Register("Prefabs/Items/bell", [this](Object& root) {
        root.CreateChild("Shine")->AddComponent<Probe>(journal, "Shine");
        root.transform.SetLocalScale({2, 2, 1});
    });
    engine::Scene* s = runtime.scenes().CreateScene("Host");
    Object* parent = s->CreateRoot("Parent");
    // The parent is moved off the origin to tell world from local positions: the Vec3 given to
    // Instantiate is a world position, so b ends at x = 5; taken as local it would end at 1 + 5 =
    // 6.
    parent->transform.SetLocalPosition({1, 1, 0});
    engine::Prefab bell = engine::Prefab::Load("Prefabs/Items/bell");
    ASSERT_TRUE(bell);
    EXPECT_FALSE(engine::Prefab::Load("Prefabs/Items/none"));
    Object* a = engine::Instantiate(bell, parent);
    Object* b = engine::Instantiate(bell, engine::Vec3{5, 0, 0}, parent);
    // Each Instantiate wakes its copy before returning, as no frame has been stepped here.
    EXPECT_EQ(journal.Joined(), "Shine.Awake Shine.OnEnable Shine.Awake Shine.OnEnable");
    EXPECT_NE(a, b);
    // The instance is named after the last part of the template path.
    EXPECT_EQ(a->name, "bell");
    EXPECT_NE(a->FindChild("Shine"), b->FindChild("Shine"));
    EXPECT_NEAR(b->transform.position().x, 5, 1e-5);
    // Renaming the child in one copy must leave the other copy's child findable under the old
    // name.
    a->FindChild("Shine")->name = "Changed";
    EXPECT_NE(b->FindChild("Shine"), nullptr);
}

}  // namespace
