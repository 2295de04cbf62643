// The water spray: drops sent out by frame time at the emission rate, each flying from the
// nozzle to the finger's world point and living exactly its duration, taken from the pool
// and given back to it, on the runtime with fixed frames of 1/60 s.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/PrefabInstancePool.h"
#include "game/missions/firefighting/WaterController.h"
#include "game/missions/firefighting/WaterParticle.h"
#include "game/ui/TouchFollower.h"

using engine::Object;
using engine::Vec2;
using Quillmoss::Shared::Pool::PrefabInstancePool;

namespace {

struct WaterSprayTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    Object* nozzle = scene->CreateRoot("Nozzle");
    Object* pools = scene->CreateRoot("Drops");
    PrefabInstancePool* pool = pools->AddComponent<PrefabInstancePool>();
    TouchFollower* finger = nullptr;
    int made = 0;
    // Frame counter of the test; the frame each drop was seen first and last under the nozzle.
    int frame = 0;
    std::map<Object*, int> bornAt;
    std::vector<int> spawnFrames, lifeFrames;
    std::vector<Vec2> landed;

    WaterSprayTest() {
        nozzle->transform.SetPosition({-3, 1, 0});
        pool->prefab = engine::Prefab("Drop", [](Object& root) { root.AddComponent<WaterParticle>(); });
        pool->onInstantiate.Connect([this](Object*) { ++made; }).Release();
        Object* screen = scene->CreateRoot("Screen");
        screen->AddComponent<engine::BoxCollider2D>()->SetSize({19.2f, 10.8f});
        finger = screen->AddComponent<TouchFollower>();
        finger->position = {4, -1};
    }
    WaterController* Spray(float rate, float duration) {
        Object* o = scene->CreateRoot("Water");
        o->SetActive(false);
        auto* water = o->AddComponent<WaterController>();
        water->emissionRate = rate;
        water->duration = duration;
        water->spawnPoint = nozzle;
        water->targetFollower = finger;
        water->pool = pool;
        water->onParticleLanded.Connect([this](Vec2 p) { landed.push_back(p); }).Release();
        water->WarmUp();
        o->SetActive(true);
        return water;
    }
    // One frame; then notes the drops that appeared under the nozzle and those that left it.
    void Step() {
        runtime.StepFrames(1);
        ++frame;
        std::map<Object*, bool> now;
        for (Object* drop : nozzle->Children()) {
            now[drop] = true;
            if (!bornAt.count(drop)) {
                bornAt[drop] = frame;
                spawnFrames.push_back(frame);
            }
        }
        for (auto it = bornAt.begin(); it != bornAt.end();) {
            if (now.count(it->first)) {
                ++it;
                continue;
            }
            lifeFrames.push_back(frame - it->second);
            it = bornAt.erase(it);
        }
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) Step();
    }
};

TEST_F(WaterSprayTest, AtTenDropsASecondOneLeavesAboutEveryTenthOfASecondAndEachLivesExactlyItsDuration) {
    Spray(10, 0.5f);
    Seconds(3);
    ASSERT_GE(spawnFrames.size(), 20u);
    // The first at once, then one each time the gathered frame time passes 0.1 s: every 6 or
    // 7 frames, 30 in 3 s.
    EXPECT_EQ(spawnFrames.front(), 1);
    for (size_t i = 1; i < spawnFrames.size(); ++i) {
        int gap = spawnFrames[i] - spawnFrames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " before drop " << i;
    }
    EXPECT_NEAR(static_cast<double>(spawnFrames.size()), 30, 1);
    ASSERT_GE(lifeFrames.size(), 15u);
    for (int life : lifeFrames) EXPECT_EQ(life, 30) << "a drop of 0.5 s lived " << life << " frames";
    EXPECT_EQ(log.Count("point: 4"), static_cast<int>(spawnFrames.size()));
}

TEST_F(WaterSprayTest, DropsComeFromThePoolAndGoBackToItWithoutNewOnesAfterTheWarmUp) {
    WaterController* water = Spray(10, 0.5f);
    int warmed = made;
    EXPECT_GE(warmed, 6);
    EXPECT_EQ(pool->PooledCount(), static_cast<size_t>(warmed));
    Seconds(4);
    EXPECT_EQ(made, warmed);
    EXPECT_GE(spawnFrames.size(), 30u);
    // Stopped: every drop in the air lands and is parked again, hidden.
    water->SetEnabled(false);
    Seconds(1);
    EXPECT_EQ(water->liveParticles(), 0);
    EXPECT_EQ(nozzle->ChildCount(), 0u);
    EXPECT_EQ(pool->PooledCount(), static_cast<size_t>(warmed));
    for (Object* drop : pools->Children()) EXPECT_FALSE(drop->activeSelf());
    EXPECT_EQ(made, warmed);
}

TEST_F(WaterSprayTest, EachFlightStartsAtTheNozzleAndEndsAtTheFingersWorldPointOfItsSpawn) {
    Spray(10, 0.5f);
    Step();
    ASSERT_EQ(nozzle->ChildCount(), 1u);
    Object* first = nozzle->GetChild(0);
    EXPECT_NEAR(first->transform.position().x, -3, 0.05f);
    Seconds(1);
    ASSERT_FALSE(landed.empty());
    for (Vec2 p : landed) {
        EXPECT_NEAR(p.x, 4, 1e-3);
        EXPECT_NEAR(p.y, -1, 1e-3);
    }
    // The finger moves: drops already in the air keep their point, the next ones fly to the new one.
    finger->position = {-6, 2};
    size_t before = landed.size();
    Seconds(2);
    ASSERT_GT(landed.size(), before + 5);
    int atNew = 0;
    for (size_t i = before; i < landed.size(); ++i) {
        bool old = std::abs(landed[i].x - 4) < 1e-3f && std::abs(landed[i].y + 1) < 1e-3f;
        bool fresh = std::abs(landed[i].x + 6) < 1e-3f && std::abs(landed[i].y - 2) < 1e-3f;
        EXPECT_TRUE(old || fresh) << landed[i].x << ", " << landed[i].y;
        atNew += fresh;
    }
    EXPECT_GT(atNew, 10);
    // Mid-flight a drop is between the nozzle and its point, not at either end.
    Object* flying = nozzle->GetChild(0);
    float x = flying->transform.position().x;
    EXPECT_TRUE(x < -3 && x > -6) << x;
}

}  // namespace
