// PrefabInstancePool: copies made on demand, parked on return, handed out newest first, with
// the pool's name and notifications following along.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/PrefabInstancePool.h"

using engine::Object;
using Quillmoss::Shared::Pool::PrefabInstancePool;

namespace {

// Marks copies built from the test template.
struct Loop : engine::Component {};

// Member order matters here: the scene comes from the runtime, the holder from the scene and the
// pool from the holder, and members are initialised in the order they are declared.
struct PrefabInstancePoolTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    Object* holder = scene->CreateRoot("Audio");
    PrefabInstancePool* pool = holder->AddComponent<PrefabInstancePool>();
    std::vector<Object*> made, returned;
    std::vector<bool> activeWhenReturned;

    PrefabInstancePoolTest() {
        pool->prefab = engine::Prefab("Audio Loop", [](Object& root) { root.AddComponent<Loop>(); });
        // The handler has to stay connected after this statement, because the tests read what it
        // collects in `made` from later calls of Get.
        pool->onInstantiate.Connect([this](Object* o) { made.push_back(o); }).Release();
        pool->onReturn.Connect([this](Object* o) {
            returned.push_back(o);
            // The active state is noted at the moment of the event; looking at the object
            // afterwards could not tell whether it was switched off before or after its listeners
            // ran.
            activeWhenReturned.push_back(o->activeSelf());
        }).Release();
    }
};

TEST_F(PrefabInstancePoolTest, GetOnAnEmptyPoolMakesACopyUnderThePool) {
    Object* a = pool->Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetComponent<Loop>(), nullptr);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(made, std::vector<Object*>{a});
    // The number counts parked copies, not copies handed out: one is out and none is parked, so it
    // reads 0.
    EXPECT_EQ(holder->name, "PrefabInstancePool (Pooled:0)");
    Object* b = pool->Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(made, (std::vector<Object*>{a, b}));
}

TEST_F(PrefabInstancePoolTest, ReturnParksTheCopyAndGetHandsItOutAgainInactive) {
    Object* a = pool->Get();
    // A position off the origin makes the reset on return visible; a copy still at zero would pass
    // without one.
    a->transform.SetLocalPosition({3, 4, 5});
    pool->Return(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->transform.localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(returned, std::vector<Object*>{a});
    // False here means the copy is already switched off when onReturn reaches its listeners.
    EXPECT_EQ(activeWhenReturned, std::vector<bool>{false});
    EXPECT_EQ(holder->name, "PrefabInstancePool (Pooled:1)");

    EXPECT_EQ(pool->Get(), a);
    EXPECT_FALSE(a->activeSelf());  // the caller activates it
    EXPECT_EQ(made.size(), 1u);     // no new copy
    EXPECT_EQ(holder->name, "PrefabInstancePool (Pooled:0)");
}

TEST_F(PrefabInstancePoolTest, TheCopyReturnedLastIsHandedOutFirst) {
    Object* a = pool->Get();
    Object* b = pool->Get();
    pool->Return(a);
    pool->Return(b);
    EXPECT_EQ(holder->name, "PrefabInstancePool (Pooled:2)");
    // Parking works as a stack: a then b went in, so b then a come out.
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);
    EXPECT_NE(pool->Get(), a);  // empty again: a new copy
    EXPECT_EQ(made.size(), 3u);
}

TEST_F(PrefabInstancePoolTest, AnObjectThePoolNeverMadeIsTakenOver) {
    Object* stranger = scene->CreateRoot("Stranger");
    stranger->transform.SetLocalPosition({7, 8, 0});
    pool->Return(stranger);
    EXPECT_EQ(stranger->parent(), holder);
    EXPECT_EQ(stranger->transform.localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(returned, std::vector<Object*>{stranger});
    EXPECT_EQ(pool->Get(), stranger);
    // onInstantiate belongs to copies built from the template, so taking over the stranger and
    // handing it out leaves it silent.
    EXPECT_TRUE(made.empty());
}

TEST_F(PrefabInstancePoolTest, ReturningTwiceParksTheCopyOnce) {
    engine::LogCapture log;
    Object* a = pool->Get();
    pool->Return(a);
    // The second return has to change nothing but the log. Parked twice, the same object would go
    // out to two callers at once.
    pool->Return(a);
    EXPECT_EQ(pool->PooledCount(), 1u);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(pool->Get(), a);
    // With a handed out again nothing is left in the pool, so this Get has to build another copy.
    EXPECT_NE(pool->Get(), a);
}

TEST_F(PrefabInstancePoolTest, NameStaysWhenNameUpdatingIsOff) {
    pool->shouldUpdateName = false;
    // One copy is parked and then taken out again, so the pooled count changes in both directions
    // while the name has to stay.
    pool->Return(pool->Get());
    pool->Get();
    EXPECT_EQ(holder->name, "Audio");
}

TEST_F(PrefabInstancePoolTest, AParkedCopyDestroyedFromOutsideIsSkipped) {
    Object* a = pool->Get();
    pool->Return(a);
    engine::Destroy(a);
    // No frame has passed since Destroy, so Get has to recognise the parked copy as gone within
    // the same frame and build a second one.
    Object* b = pool->Get();
    EXPECT_NE(b, a);
    EXPECT_EQ(made.size(), 2u);
    // The children are counted after a full frame, when the destroyed copy has left the holder and
    // b is the one that remains.
    runtime.StepFrames(1);
    EXPECT_EQ(holder->ChildCount(), 1u);
}

TEST_F(PrefabInstancePoolTest, WithoutTemplateGetLogsAnErrorAndGivesNothing) {
    engine::LogCapture log;
    // An empty prefab replaces the fixture's template before the first Get. The holder therefore
    // still carries its own name, 'Audio', which the error message quotes.
    pool->prefab = engine::Prefab();
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_TRUE(log.Contains("[PrefabInstancePool::Get] No template to make a copy from on 'Audio'"));
    EXPECT_TRUE(made.empty());
}

}  // namespace
