// One fire of the template on the runtime with fixed frames: drops count only in its area, each
// lowers its strength and puffs steam, the flames shrink with it, and at nothing it goes out
// once: the flames sink away, the smoke and embers stop, and the signal comes.
#include <gtest/gtest.h>

#include "content/prefabs/FirePrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/firefighting/Fire.h"

namespace {

struct FireTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    engine::Object* piece = scene->CreateRoot("Piece");
    Fire* fire = content::BuildFire(piece, "Fire0", {2, -1, 0}, 1.0f);
    int out = 0;
    FireTest() {
        fire->onExtinguished.Connect([this](Fire* f) {
            EXPECT_EQ(f, fire);
            ++out;
        }).Release();
        runtime.StepFrames(1);
    }
    // The middle of the fire's area, in world units.
    engine::Vec2 Centre() const { return {2 + fire->areaOffset.x, -1 + fire->areaOffset.y}; }
    float FlameSize() const { return fire->flamesRoot->transform.localScale().x; }
};

TEST_F(FireTest, OnlyDropsInItsAreaLowerTheStrengthEachPuffingSteam) {
    fire->damagePerHit = 0.25f;
    engine::Vec2 c = Centre();
    struct Case { engine::Vec2 at; bool counts; };
    const Case cases[] = {{c, true},
                          {{c.x + fire->areaSize.x / 2 - 0.01f, c.y}, true},
                          {{c.x + fire->areaSize.x / 2 + 0.05f, c.y}, false},
                          {{c.x, c.y - fire->areaSize.y / 2 - 0.05f}, false},
                          {{-5, 3}, false}};
    engine::ParticleSystem& steam = *fire->steam;
    float strength = 1;
    for (const Case& k : cases) {
        int puffs = steam.particleCount();
        EXPECT_EQ(fire->Hit(k.at), k.counts) << k.at.x << ", " << k.at.y;
        if (k.counts) strength -= 0.25f;
        EXPECT_FLOAT_EQ(fire->strength(), strength);
        EXPECT_EQ(steam.particleCount() > puffs, k.counts);
    }
    EXPECT_TRUE(fire->burning());
    EXPECT_EQ(out, 0);
}

TEST_F(FireTest, TheFlamesShrinkWithTheStrengthAndGoOutOnceAtNothing) {
    runtime.StepFrames(60);
    EXPECT_NEAR(FlameSize(), 1.0f, 1e-3);
    fire->Douse(0.5f);
    runtime.StepFrames(120);
    EXPECT_NEAR(FlameSize(), Fire::MIN_FLAME_SIZE + (1 - Fire::MIN_FLAME_SIZE) * 0.5f, 1e-3);
    EXPECT_TRUE(fire->smoke->isPlaying());
    fire->damagePerHit = 0.3f;
    EXPECT_TRUE(fire->Hit(Centre()));
    EXPECT_EQ(out, 0);
    int puffs = fire->steam->particleCount();
    EXPECT_TRUE(fire->Hit(Centre()));
    // Out: the last puff of steam, the signal once; later drops do nothing.
    EXPECT_FLOAT_EQ(fire->strength(), 0);
    EXPECT_FALSE(fire->burning());
    EXPECT_EQ(out, 1);
    EXPECT_GE(fire->steam->particleCount(), puffs + Fire::LAST_PUFF);
    EXPECT_FALSE(fire->smoke->isPlaying());
    EXPECT_FALSE(fire->embers->isPlaying());
    EXPECT_FALSE(fire->Hit(Centre()));
    fire->Douse(1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(log.Count("[Fire::GoOut] The fire is out name=Fire0 hits=2"), 1);
    // The flames sink away within GO_OUT_DURATION and are hidden.
    runtime.StepFrames(static_cast<int>(Fire::GO_OUT_DURATION * 60) + 1);
    EXPECT_FALSE(fire->flamesRoot->activeSelf());
}

}  // namespace
