// The puddles on the road: wheels rolling through make their own splash and sound, other
// bodies none; splashes go back to the pool after their time, or at once when the puddle is
// switched off; and the pool's splashes are reused, never made during play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../audio/EffectsFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PrefabInstancePool.h"
#include "game/missions/locations/Collision2DTrigger.h"
#include "game/missions/scenery/MissionPuddleController.h"
#include "game/missions/vehicles/TruckController.h"

using engine::Object;
using Quillmoss::Shared::Pool::PrefabInstancePool;

namespace {

// Drops physics bodies through a trigger area and follows what comes of the contact: the trigger
// passes the body to the controller, which logs, asks for the sound and shows a splash from the
// pool under the puddle. The splash goes back to the pool after 1.5 s, or when the puddle is
// switched off. The fixture fills the pool with two splashes and then sets the build count to
// zero, so a test can tell reuse from building. Ninety frames make up the 1.5 s.
constexpr const char* SPLASH_LINE = "[MissionPuddleController::OnCollision] Triggering puddle";
constexpr const char* SOUND_LINE = "[AudioServiceComponent] Requested to play TruckPuddleWet";

struct MissionPuddleTest : EffectsFixture {
    engine::Scene* scene = nullptr;
    Object* puddle = nullptr;
    MissionPuddleController* controller = nullptr;
    PrefabInstancePool* pool = nullptr;
    int made = 0;  // splashes the pool built from its template

    MissionPuddleTest() : EffectsFixture({AudioId::TruckPuddleWet}) {
        scene = runtime.scenes().CreateScene("Road");
        puddle = scene->CreateRoot("Puddle");
        auto* area = puddle->AddComponent<engine::BoxCollider2D>();
        area->SetSize({3, 0.4f});
        // As a trigger the area reports contacts but does not hold bodies up, so they fall on
        // through it.
        area->SetTrigger(true);
        controller = puddle->AddComponent<MissionPuddleController>();
        puddle->AddComponent<Collision2DTrigger>()->onCollisionWith.Connect([this](Object* other) { controller->OnCollision(other); }).Release();
        Object* poolObject = puddle->CreateChild("Splashes");
        pool = poolObject->AddComponent<PrefabInstancePool>();
        // The name matters: Shown() finds splashes by it. The builder adds nothing, since the
        // tests look only at parent, place and active state.
        pool->prefab = engine::Prefab("Splash", [](Object&) {});
        pool->onInstantiate.Connect([this](Object*) { ++made; }).Release();
        controller->pool = pool;
        // Made before play, as the scene does.
        std::vector<Object*> warm{pool->Get(), pool->Get()};
        // Both are taken before either is returned. Returned one at a time, the first could be
        // handed out again and the pool would hold one splash, not two.
        for (Object* splash : warm) pool->Return(splash);
        // The warm-up has counted its own two builds; from here a count above 0 means a splash was
        // built during play.
        made = 0;
    }
    // A body that falls through the puddle's area from above, `x` along it.
    Object* Falling(const std::string& name, float x, bool wheel) {
        Object* o = scene->CreateRoot(name);
        // The circle's lowest point starts at 1.2 and the area's top lies at 0.2, so the body
        // falls one unit before it touches. The area reaches from -1.5 to 1.5, which leaves room
        // for two wheels at -0.8 and 0.8 that do not touch each other.
        o->transform.SetLocalPosition({x, 1.5f, 0});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        if (wheel) o->AddComponent<TruckWheel>();
        return o;
    }
    // The splashes showing on the puddle.
    std::vector<Object*> Shown() const {
        std::vector<Object*> shown;
        for (Object* child : puddle->Children())
            if (child->name == "Splash" && child->activeSelf()) shown.push_back(child);
        return shown;
    }
};

TEST_F(MissionPuddleTest, EachWheelMakesItsOwnSplashAndSoundOnThePuddle) {
    Falling("FrontWheel", -0.8f, true);
    Falling("RearWheel", 0.8f, true);
    Seconds(0.5);
    EXPECT_EQ(log.Count(SPLASH_LINE), 2);
    EXPECT_EQ(log.Count(SOUND_LINE), 2);
    std::vector<Object*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    for (Object* splash : shown) {
        // Splashes sit at the puddle's own origin, not below their wheels at -0.8 and 0.8.
        EXPECT_EQ(splash->transform.localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(splash->transform.localScale(), (engine::Vec3{1, 1, 1}));
    }
    EXPECT_EQ(controller->runningSplashes(), 2);
    EXPECT_EQ(made, 0) << "the splashes made before play are reused";
    // Both warmed splashes are out at once, so the pool is empty and still nothing new was built.
    EXPECT_EQ(pool->PooledCount(), 0u);
}

TEST_F(MissionPuddleTest, BodiesWithoutAWheelMakeNoSplash) {
    Falling("Crate", 0, false);
    Seconds(0.5);
    EXPECT_FALSE(log.Contains(SPLASH_LINE));
    EXPECT_FALSE(log.Contains(SOUND_LINE));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(pool->PooledCount(), 2u);
}

TEST_F(MissionPuddleTest, ASplashIsHiddenAndBackInThePoolOneAndAHalfSecondsAfterTheContact) {
    Falling("Wheel", 0, true);
    // One frame at a time, so the loop stops on the very frame of the contact and the 1.5 s can be
    // counted from there. The limit of 120 ends the test if no contact comes.
    int frames = 0;
    while (!log.Contains(SPLASH_LINE) && frames < 120) runtime.StepFrames(1), ++frames;
    ASSERT_TRUE(log.Contains(SPLASH_LINE));
    ASSERT_EQ(Shown().size(), 1u);
    Object* splash = Shown().front();
    // 89 of the 90 frames: the splash must still show here and be gone one frame later.
    runtime.StepFrames(89);
    EXPECT_TRUE(splash->activeSelf()) << "still showing just before 1.5 s";
    runtime.StepFrames(1);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_EQ(splash->parent(), pool->object());
    EXPECT_EQ(pool->PooledCount(), 2u);
    EXPECT_EQ(controller->runningSplashes(), 0);
}

TEST_F(MissionPuddleTest, SwitchingThePuddleOffStopsItsSplashesAndGivesThemBack) {
    struct Case { const char* name; bool deactivateObject; };
    for (Case c : {Case{"component disabled", false}, Case{"object hidden", true}}) {
        SCOPED_TRACE(c.name);
        Object* wheel = Falling("Wheel", 0, true);
        Seconds(0.5);
        ASSERT_EQ(Shown().size(), 1u);
        Object* splash = Shown().front();
        if (c.deactivateObject) puddle->SetActive(false);
        else controller->SetEnabled(false);
        runtime.StepFrames(1);
        EXPECT_FALSE(splash->activeSelf());
        EXPECT_EQ(pool->PooledCount(), 2u);
        EXPECT_EQ(controller->runningSplashes(), 0);
        // Back on, the stopped splash does not come back to hide a later one.
        engine::Destroy(wheel);
        // The old wheel has to be gone before the puddle is back on, or it might still lie in the
        // area and make a contact of its own.
        runtime.StepFrames(1);
        puddle->SetActive(true);
        controller->SetEnabled(true);
        log.Clear();
        Falling("NextWheel", 0, true);
        Seconds(0.5);
        ASSERT_EQ(Shown().size(), 1u);
        Object* next = Shown().front();
        // The splash is at most 0.5 s old when it is picked up, so at most 1.3 s here and still
        // showing. After one more second it is at least 1.8 s old and must be hidden.
        Seconds(0.8);
        EXPECT_TRUE(next->activeSelf()) << "its own 1.5 s are not cut short";
        Seconds(1.0);
        EXPECT_FALSE(next->activeSelf());
        for (Object* root : scene->Roots())
            if (root->name == "NextWheel") engine::Destroy(root);
        runtime.StepFrames(1);
    }
    // Four splashes were shown over the two cases, two in each, all from the two made at the
    // start.
    EXPECT_EQ(made, 0);
}

// Switched off and on while a splash shows, the puddle gives that splash back once: handed out
// again for the next wheel, the splash keeps its own 1.5 s and the pool never gets it twice.
TEST_F(MissionPuddleTest, ASplashGivenBackWhileItsTimerRunsGoesBackOnce) {
    auto untilSplash = [this] {
        for (int i = 0; i < 120 && !log.Contains(SPLASH_LINE); ++i) runtime.StepFrames(1);
        return log.Contains(SPLASH_LINE);
    };
    Falling("Wheel", 0, true);
    ASSERT_TRUE(untilSplash());
    ASSERT_EQ(Shown().size(), 1u);
    Object* first = Shown().front();
    Seconds(0.3);
    controller->SetEnabled(false);
    runtime.StepFrames(1);
    controller->SetEnabled(true);
    log.Clear();
    Falling("NextWheel", 0.5f, true);
    ASSERT_TRUE(untilSplash());
    ASSERT_EQ(Shown().size(), 1u);
    Object* next = Shown().front();
    EXPECT_EQ(next, first) << "the pool hands the same splash out again";
    Seconds(1.4);  // past the end of the first showing's 1.5 s
    EXPECT_TRUE(next->activeSelf()) << "the first showing's timer does not take it back";
    EXPECT_EQ(controller->runningSplashes(), 1);
    Seconds(0.2);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(pool->PooledCount(), 2u);
    EXPECT_FALSE(log.Contains("is already in the pool"));
}

}  // namespace
