// Cached rigs belong to the scenes that hold them: one nothing holds any more goes at the next
// release once no transient scene is loaded, one the resident scenes loaded or held stays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "../SourceDir.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/rig/SkeletonData.h"

using engine::SkeletonData;

namespace {

namespace fs = std::filesystem;

// A data folder with the test character under rigs/, as the game keeps its rigs.
struct RigDataScope {
    // Member initialisers run before the constructor body, so this holds the data root as it was
    // before the switch, and the destructor can put it back.
    std::string previous = engine::Resources::DataRoot();
    // The process id keeps two test processes running side by side from sharing, and deleting, one
    // folder.
    fs::path root = fs::temp_directory_path() / ("rh_rig_cache_" + std::to_string(::getpid()));
    RigDataScope() {
        fs::create_directories(root / "rigs");
        fs::copy_file(SourceDir() + "/tests/data/rig/test_rig.json", root / "rigs" / "test_rig.json", fs::copy_options::overwrite_existing);
        engine::Resources::SetDataRoot(root.string());
        // The cache outlives a single test, so it is emptied here; the first Load of each test
        // then has to read the copied file.
        SkeletonData::ClearCache();
    }
    ~RigDataScope() {
        SkeletonData::ClearCache();
        engine::Resources::SetDataRoot(previous);
        // The overload taking an error code reports a failed delete without throwing, since an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct RigCacheTest : ::testing::Test {
    // Declared before the runtime, so the folder is ready when the runtime starts and is removed
    // only after the runtime has been destroyed.
    RigDataScope data;
    engine::LogCapture log;
    engine::Runtime runtime;

    void SetUp() override { runtime.scenes().SetResidentScenes({"House"}); }
    void Release() {
        runtime.scenes().UnloadUnusedAssets();
        runtime.StepFrames(1);
    }
    void Unload(const char* scene) {
        runtime.scenes().UnloadSceneAsync(scene);
        runtime.StepFrames(1);
    }
};

TEST_F(RigCacheTest, AMissionRigGoesOnceItsSceneLetGoAndIsReadAgainOnTheNextVisit) {
    runtime.scenes().CreateScene("Mission");
    std::shared_ptr<const SkeletonData> held = SkeletonData::Load("test_rig");
    ASSERT_TRUE(held);
    // A weak pointer watches the rig without owning it, so it expires only when the cache has let
    // go of its reference too.
    std::weak_ptr<const SkeletonData> cached = held;
    Release();
    EXPECT_EQ(SkeletonData::Load("test_rig"), held) << "held by the scene: kept";

    held.reset();
    Unload("Mission");
    Release();
    EXPECT_TRUE(cached.expired());
    EXPECT_EQ(SkeletonData::CacheCount(), 0u);

    runtime.scenes().CreateScene("Mission");
    std::shared_ptr<const SkeletonData> again = SkeletonData::Load("test_rig");
    ASSERT_TRUE(again);
    EXPECT_GE(again->FindBone("root"), 0);
    EXPECT_EQ(SkeletonData::CacheCount(), 1u);
}

TEST_F(RigCacheTest, ARigOfTheResidentScenesStaysWhenNothingHoldsIt) {
    runtime.scenes().CreateScene("House");
    // The shared pointer returned by Load is a temporary that dies with this statement, so from
    // here on the cache is the only owner.
    std::weak_ptr<const SkeletonData> loadedInHouse = SkeletonData::Load("test_rig");
    ASSERT_FALSE(loadedInHouse.expired()) << "the cache keeps it";
    runtime.scenes().CreateScene("Mission");
    Unload("House");
    Unload("Mission");
    Release();
    EXPECT_FALSE(loadedInHouse.expired());
    EXPECT_EQ(SkeletonData::CacheCount(), 1u);
}

TEST_F(RigCacheTest, ARigAMissionLoadedButTheHouseStillHoldsBecomesTheHouses) {
    runtime.scenes().CreateScene("Mission");
    std::shared_ptr<const SkeletonData> heldByHouse = SkeletonData::Load("test_rig");
    std::weak_ptr<const SkeletonData> cached = heldByHouse;
    Unload("Mission");
    runtime.scenes().CreateScene("House");
    Release();  // only resident scenes are loaded and one of them holds it
    // A second mission comes and goes after the last holder is dropped. The rig was first loaded
    // by a mission, so it can only survive this release if the earlier one, made while the house
    // held it, counted it as the house's.
    heldByHouse.reset();
    runtime.scenes().CreateScene("Mission");
    Unload("Mission");
    Release();
    EXPECT_FALSE(cached.expired());
}

}  // namespace
