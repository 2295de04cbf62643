// The splash of a puddle: its drops rise on their arcs and land back on the water faded out,
// its ring spreads and fades, its spray throws one burst; shown again, it starts over.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/scenery/PuddleSplashAnimation.h"

using engine::Object;

namespace {

// Plays one splash against stepped frames and checks its pose, colours and particle count at
// chosen moments. The fixture builds the splash while it is hidden, so switching the object active
// in a test is what starts the show. Drop, ring and spray are then read straight from their
// components, because the animation writes its results there.
struct PuddleSplashAnimationTest : ::testing::Test {
    engine::Runtime runtime;
    Object* splash = runtime.scenes().CreateScene("Road")->CreateRoot("Splash");
    PuddleSplashAnimation* animation = nullptr;
    engine::SpriteRenderer* drop = nullptr;
    engine::SpriteRenderer* ring = nullptr;
    engine::ParticleSystem* spray = nullptr;

    PuddleSplashAnimationTest() {
        splash->SetActive(false);
        animation = splash->AddComponent<PuddleSplashAnimation>();
        animation->gravity = 10;
        drop = splash->CreateChild("Drop")->AddComponent<engine::SpriteRenderer>();
        animation->drops.push_back({drop, {1, 5}});  // up for 0.5 s, back on the water at 1 s
        ring = splash->CreateChild("Ring")->AddComponent<engine::SpriteRenderer>();
        animation->ring = ring;
        spray = splash->CreateChild("Spray")->AddComponent<engine::ParticleSystem>();
        // With no start of its own and no steady rate, the particles counted can come only from
        // the burst the animation throws.
        spray->playOnAwake = false;
        spray->rateOverTime = 0;
        // Equal limits leave no spread in lifetime, so the whole burst is gone well before the
        // last count at 1.5 s.
        spray->startLifetimeMin = spray->startLifetimeMax = 0.5f;
        animation->spray = spray;
        animation->sprayCount = 12;
    }
    engine::Vec3 DropAt() const { return drop->transform().localPosition(); }
};

TEST_F(PuddleSplashAnimationTest, DropsRiseAndLandFadedWhileTheRingSpreadsAndFades) {
    splash->SetActive(true);
    EXPECT_EQ(spray->particleCount(), 12);
    EXPECT_FLOAT_EQ(DropAt().y, 0);
    float ringStart = ring->transform().localScale().x;
    runtime.StepFrames(30);  // 0.5 s: the top of the arc
    // The height is 5 * 0.5 - 10 * 0.5 * 0.5 / 2 = 1.25, and the way along is 1 * 0.5 = 0.5.
    EXPECT_NEAR(DropAt().y, 1.25f, 1e-3f);
    EXPECT_NEAR(DropAt().x, 0.5f, 1e-3f);
    // At the top the drop is still fully opaque while the ring is already fading, so the two do
    // not share one fade curve.
    EXPECT_FLOAT_EQ(drop->color.a, 1);
    EXPECT_GT(ring->transform().localScale().x, ringStart);
    EXPECT_LT(ring->color.a, 1);
    runtime.StepFrames(30);  // 1 s: landed
    EXPECT_NEAR(DropAt().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(drop->color.a, 0);
    EXPECT_FLOAT_EQ(ring->color.a, 0);
    EXPECT_FLOAT_EQ(ring->transform().localScale().x, animation->ringEndScale);
    runtime.StepFrames(30);
    EXPECT_GE(DropAt().y, 0) << "a drop never sinks below the water";
    EXPECT_EQ(spray->particleCount(), 0);
}

TEST_F(PuddleSplashAnimationTest, ShownAgainItStartsOver) {
    splash->SetActive(true);
    // A full second leaves the drop and ring at alpha 0, so the alphas of 1 below can only come
    // from a reset.
    runtime.StepFrames(60);
    splash->SetActive(false);
    // No frame is stepped after this, so the restart has to happen within the activation itself,
    // before anything is drawn with the old state.
    splash->SetActive(true);
    EXPECT_FLOAT_EQ(animation->elapsed(), 0);
    EXPECT_FLOAT_EQ(DropAt().y, 0);
    EXPECT_FLOAT_EQ(drop->color.a, 1);
    EXPECT_FLOAT_EQ(ring->color.a, 1);
    EXPECT_EQ(spray->particleCount(), 12);
}

}  // namespace
