// The accident's paramedics and its action cloud on the runtime with fixed frames of 1/60 s:
// a run lasts the horizontal distance at ten units a second give or take a fifth, ends where it
// was sent and hides the paramedics when they are back; the cloud pops in and out over a second
// and a new show stops a running hide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/locations/ParamedicAnimationView.h"

using engine::Object;

namespace {

struct ParamedicCloudTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    Object* piece = scene->CreateRoot("Accident");
    Object* start = piece->CreateChild("ParamedicsStart");
    Object* end = piece->CreateChild("ParamedicsEnd");
    Object* container = piece->CreateChild("Paramedics");
    Object* cloud = piece->CreateChild("ActionCloud");
    ParamedicAnimationView* paramedics = piece->AddComponent<ParamedicAnimationView>();
    ActionCloudAnimationView* view = piece->AddComponent<ActionCloudAnimationView>();

    ParamedicCloudTest() {
        start->transform.SetPosition({4, -1.3f, 0});
        end->transform.SetPosition({-1, 0.7f, 0});  // five units to the left, and higher
        container->transform.SetPosition(start->transform.position());
        container->SetActive(false);
        paramedics->characterContainer = container;
        paramedics->startPosition = start;
        paramedics->endPostion = end;
        cloud->SetActive(false);
        view->container = cloud;
    }
    void Seconds(float s) { runtime.StepFrames(static_cast<int>(std::lround(s * 60))); }
    float CloudScale() const { return cloud->transform.localScale().x; }
};

TEST_F(ParamedicCloudTest, FiveUnitsAreRunInFourToSixTenthsAndTheRunEndsAtTheTarget) {
    float shortest = 1, longest = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::SeedShared(seed);
        container->transform.SetPosition(start->transform.position());
        paramedics->MoveOut();
        EXPECT_TRUE(container->activeSelf());
        float d = paramedics->lastMoveDuration();
        EXPECT_GE(d, 0.4f - 1e-5f);
        EXPECT_LE(d, 0.6f + 1e-5f);
        shortest = std::fmin(shortest, d);
        longest = std::fmax(longest, d);
        Seconds(0.62f);
        EXPECT_FALSE(paramedics->moving());
        EXPECT_NEAR(container->transform.position().x, -1, 1e-4);
        EXPECT_NEAR(container->transform.position().y, 0.7f, 1e-4);  // the whole point, not only x
    }
    // The factor is drawn, not fixed.
    EXPECT_GT(longest - shortest, 0.05f);
}

TEST_F(ParamedicCloudTest, RunningBackHidesThemAtTheStartAndANewRunReplacesTheOneUnderWay) {
    engine::Random::SeedShared(7);
    paramedics->MoveOut();
    Seconds(0.2f);  // half-way out, sent back
    float x = container->transform.position().x;
    ASSERT_GT(x, -1);
    ASSERT_LT(x, 4);
    paramedics->MoveIn();
    // The way back is measured from where they are.
    EXPECT_NEAR(paramedics->lastMoveDuration(), (4 - x) / ParamedicAnimationView::MOVEMENT_SPEED, (4 - x) / 10 * 0.2f + 1e-4f);
    EXPECT_TRUE(container->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(paramedics->moving());
    EXPECT_NEAR(container->transform.position().x, 4, 1e-4);
    EXPECT_FALSE(container->activeSelf());  // the out-run's end never came
}

TEST_F(ParamedicCloudTest, TheCloudPopsInOverASecondAndOutUntilHidden) {
    view->Show();
    EXPECT_TRUE(cloud->activeSelf());
    EXPECT_NEAR(CloudScale(), 0.1f, 1e-5);
    Seconds(0.5f);
    EXPECT_GT(CloudScale(), 0.5f);  // out-back: most of the way in the first half
    Seconds(0.55f);
    EXPECT_NEAR(CloudScale(), 1, 1e-4);
    EXPECT_TRUE(cloud->activeSelf());

    view->Hide();
    Seconds(0.5f);
    EXPECT_TRUE(cloud->activeSelf());
    Seconds(0.55f);
    EXPECT_NEAR(CloudScale(), 0.1f, 1e-4);
    EXPECT_FALSE(cloud->activeSelf());
}

TEST_F(ParamedicCloudTest, AShowDuringAHideStopsItSoTheCloudStays) {
    view->Show();
    Seconds(1.1f);
    view->Hide();
    Seconds(0.5f);
    view->Show();
    EXPECT_NEAR(CloudScale(), 0.1f, 1e-5);  // starts over from small
    Seconds(1.5f);
    EXPECT_TRUE(cloud->activeSelf());
    EXPECT_NEAR(CloudScale(), 1, 1e-4);
}

}  // namespace
