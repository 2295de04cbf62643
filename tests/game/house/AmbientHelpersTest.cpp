// The sky's helpers on objects of their own: clouds that cross again and again from their start
// area, movers that drift at one steady speed, and followers that copy the flagged axes.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/house/ambient/CloudMover.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/house/ambient/SkyMoverView.h"

namespace {

// Steps a bare runtime frame by frame and checks where objects carrying the sky components end up.
// Each test adds its component to a root object in one scene, sets the public fields, lets frames
// run and then reads the transform. The shared random generator is seeded before each test, so the
// random picks repeat, yet the checks use ranges rather than exact picks.
struct AmbientHelpersTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Sky");
    AmbientHelpersTest() { engine::Random::SeedShared(4); }
    // Counts 60 frames to the second; adding 0.5 rounds to the nearest frame instead of cutting
    // down, so 30 s is 1800 frames.
    void Seconds(double s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AmbientHelpersTest, ACloudCrossesFortyUnitsAndStartsAgainInItsArea) {
    engine::Object* o = scene->CreateRoot("Cloud");
    auto* cloud = o->AddComponent<CloudMover>();
    cloud->start = {{-60, 30}, {10, 6}};
    runtime.StepFrames(1);
    // The area is a centre and a full size: {-60, 30} with {10, 6} gives x from -65 to -55 and y
    // from 27 to 33.
    auto inArea = [](engine::Vec3 p) { return p.x >= -65 && p.x <= -55 && p.y >= 27 && p.y <= 33 && p.z == 0; };
    engine::Vec3 first = o->transform.localPosition();
    EXPECT_TRUE(inArea(first));
    Seconds(30);  // a pass takes 60 to 79 s: under way, y kept
    engine::Vec3 moving = o->transform.localPosition();
    // Forty units in 60 to 79 s is about 0.51 to 0.67 units a second, so 30 s covers roughly 15.2
    // to 20 units.
    EXPECT_GT(moving.x, first.x + 15);
    EXPECT_LT(moving.x, first.x + 21);
    EXPECT_FLOAT_EQ(moving.y, first.y);
    int restarts = 0;
    float last = moving.x;
    // With the 30 s above this makes 200 s, enough for two of the slowest passes (158 s).
    for (int i = 0; i < 60 * 170; ++i) {
        runtime.StepFrames(1);
        float x = o->transform.localPosition().x;
        // Movement is only to the right, so a smaller x means a restart happened in this frame and
        // `last` is where the pass ended.
        if (x < last) {
            ++restarts;
            EXPECT_TRUE(inArea(o->transform.localPosition()));
            EXPECT_GE(last, -65 + 40 - 0.01f) << "a pass ends 40 units right of where it began";
        }
        last = x;
    }
    EXPECT_GE(restarts, 2);
}

TEST_F(AmbientHelpersTest, ASkyMoverDriftsAtOneSpeedFromNearItsPlace) {
    engine::Object* o = scene->CreateRoot("Balloon");
    o->SetActive(false);  // set up before it is created, as a scene builds it
    o->transform.SetLocalPosition({10, 20, 5});
    auto* mover = o->AddComponent<SkyMoverView>();
    mover->xOffset = 2;
    mover->yOffset = 1;
    mover->xSpeedMin = 0.5f;
    mover->xSpeedMax = 1;
    mover->ySpeedMin = -0.2f;
    mover->ySpeedMax = -0.1f;
    o->SetActive(true);
    // Read before any frame runs: activation alone must already have applied the random offset.
    engine::Vec3 placed = o->transform.localPosition();
    EXPECT_NEAR(placed.x, 10, 2.001f);
    EXPECT_NEAR(placed.y, 20, 1.001f);
    runtime.StepFrames(1);
    engine::Vec3 a = o->transform.localPosition();
    Seconds(10);
    engine::Vec3 b = o->transform.localPosition();
    Seconds(10);
    engine::Vec3 c = o->transform.localPosition();
    // The three samples lie 600 frames apart, so equal distances mean the speed was picked once
    // and kept.
    EXPECT_NEAR(c.x - b.x, b.x - a.x, 1e-3f) << "steady";
    EXPECT_GE((b.x - a.x) / 10, 0.5f - 1e-3f);
    EXPECT_LE((b.x - a.x) / 10, 1.0f + 1e-3f);
    EXPECT_LT(c.y, a.y);
    EXPECT_FLOAT_EQ(c.z, 5);
}

TEST_F(AmbientHelpersTest, AFollowerCopiesOnlyTheFlaggedAxesWithItsOffset) {
    engine::Object* target = scene->CreateRoot("Camera");
    engine::Object* o = scene->CreateRoot("Sky");
    o->transform.SetPosition({0, 0, 20});
    auto* follower = o->AddComponent<ObjectFollower>();
    follower->target = target;
    follower->x = follower->y = true;
    follower->offset = {1, 0, 0};
    // The target's z of -10 must not reach the follower, whose z flag is unset; x becomes 5 + 1 =
    // 6.
    target->transform.SetPosition({5, 7, -10});
    runtime.StepFrames(1);
    engine::Vec3 p = o->transform.position();
    EXPECT_FLOAT_EQ(p.x, 6);
    EXPECT_FLOAT_EQ(p.y, 7);
    EXPECT_FLOAT_EQ(p.z, 20);
    follower->x = follower->y = false;
    target->transform.SetPosition({0, 0, 0});
    runtime.StepFrames(1);
    EXPECT_FLOAT_EQ(o->transform.position().x, 6) << "no flag: it stays";
}

}  // namespace
