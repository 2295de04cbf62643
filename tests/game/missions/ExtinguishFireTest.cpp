// The campfire of the desert mission, played as a child would: the ambulance stops, the
// paramedic runs out with the hose, a finger held on a fire sprays water on it until it is
// out; the mission finishes only when every fire is out, and once; the hint shows after three
// seconds without a finger; a campfire whose scenery piece is missing still ends.

#include "MissionFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/rig/Animation.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/missions/locations/ExtinguishFireMissionLocation.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/locations/ParamedicAnimationView.h"
#include "game/missions/firefighting/WaterController.h"

namespace {

using Phase = ExtinguishFireMissionLocation::Phase;

struct ExtinguishFireTest : MissionFixture {
    static constexpr int FINGER = 5;
    engine::Scene* desert() { return runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_DESERT); }
    MissionView& desertView() { return *desert()->Find("Mission")->GetComponent<MissionView>(); }
    TruckController& desertTruck() { return *desert()->Find("Mission/Truck")->GetComponent<TruckController>(); }
    ExtinguishFireMissionLocation& campfire() { return *dynamic_cast<ExtinguishFireMissionLocation*>(desertView().selectedLocation()); }

    // The desert mission is the queued one; the hiker was played last, so the campfire comes.
    void LaunchToCampfire() {
        configuration().mission.missionTravelTimeoutMin = 3;
        configuration().mission.missionTravelTimeoutMax = 3;
        mission().lastMissionType = MissionTypeId::Accident;
        LaunchTruckMission("ambulance_desert");
        ASSERT_NE(desert(), nullptr);
        ASSERT_NE(desertView().selectedLocation(), nullptr);
        ASSERT_EQ(desertView().selectedLocation()->id, "campfire");
        finished = 0;
        onFinished = desertView().selectedLocation()->onMissionFinished.Connect([this] { ++finished; });
    }
    // Steps on to the frame the hose is ready: the paramedic out and shooting.
    void UntilHoseReady() {
        ASSERT_GE(FramesUntil("[ExtinguishFireMissionLocation::StartMission] Fire fighting id=campfire", 60 * 60), 0);
        for (int i = 0; i < 60 * 3 && campfire().phase() != Phase::Spraying; ++i) runtime->StepFrames(1);
        ASSERT_EQ(campfire().phase(), Phase::Spraying);
    }
    engine::Vec2 OnScreen(const Fire& fire) {
        engine::Vec2 c = fire.GetComponent<engine::Collider2D>()->bounds().center();
        return desertView().mainCamera->WorldToScreenPoint({c.x, c.y, 0});
    }
    void FingerDown(const Fire& fire) {
        input->InjectTouchDown(FINGER, OnScreen(fire));
        runtime->StepFrames(1);
    }
    void FingerTo(const Fire& fire) {
        input->InjectTouchMove(FINGER, OnScreen(fire));
        runtime->StepFrames(1);
    }
    void FingerUp() {
        input->InjectTouchUp(FINGER, {0, 0});
        runtime->StepFrames(1);
    }
    // Holds the finger on `fire` until it is out; the seconds it took, or -1.
    float HoldUntilOut(const Fire& fire, float limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (!fire.burning()) return static_cast<float>(i) / 60;
            runtime->StepFrames(1);
        }
        return -1;
    }
    bool Looping(AudioId id) { return audioComponent().IsLooping(id); }

    int finished = 0;
    engine::Connection onFinished;
};

TEST_F(ExtinguishFireTest, TheFiresGoOutOneByOneUnderTheHeldFingerAndTheMissionFinishesOnceWhenTheLastIsOut) {
    LaunchToCampfire();
    ExtinguishFireMissionLocation& location = campfire();
    ASSERT_EQ(location.fires.size(), 3u);
    // Driving slowly to the camp; its fires crackle as soon as it scrolls in.
    Seconds(0.5);
    EXPECT_EQ(desertTruck().speed(), MissionVehicleController::Speed::Slow);
    ASSERT_GE(FramesUntil("[MissionView::OnLocationReached] Target location reached", 60 * 60), 0);
    EXPECT_FALSE(desertTruck().acceptingTouchInput());
    EXPECT_EQ(desertTruck().speed(), MissionVehicleController::Speed::Zero);
    EXPECT_TRUE(Looping(AudioId::FireBurning));

    UntilHoseReady();
    EXPECT_TRUE(log.Contains("[ExtinguishFireMissionLocation::StartMission] Fire fighting id=campfire fires=3"));
    ParamedicAnimationView& paramedic = *location.paramedics;
    EXPECT_NEAR(paramedic.characterContainer->transform.position().x, paramedic.endPostion->transform.position().x, 1e-3);
    EXPECT_EQ(paramedic.paramedicAnimation->state().GetCurrent(0)->animation().name, ExtinguishFireMissionLocation::SHOOT_ANIMATION);
    // No finger, no water.
    Seconds(1);
    EXPECT_FALSE(location.spraying());
    EXPECT_EQ(location.water->liveParticles(), 0);
    EXPECT_FALSE(Looping(AudioId::WaterHoseSpraying));

    // A finger held on the big fire: the hose sprays there, and only that fire weakens.
    Fire& big = *location.fires[1];
    FingerDown(big);
    Seconds(0.8);
    EXPECT_TRUE(location.spraying());
    EXPECT_TRUE(Looping(AudioId::WaterHoseSpraying));
    EXPECT_GT(location.water->liveParticles(), 5);
    float bigSoon = big.strength();
    EXPECT_GT(bigSoon, 0);
    EXPECT_LT(bigSoon, 1);
    EXPECT_FLOAT_EQ(location.fires[0]->strength(), 1);
    EXPECT_FLOAT_EQ(location.fires[2]->strength(), 1);
    EXPECT_GT(HoldUntilOut(big), 0);
    EXPECT_TRUE(log.Contains("[ExtinguishFireMissionLocation::OnFireOut] Fire out id=campfire left=2"));
    // Lifting the finger stops the water; the other fires still burn, nothing finishes.
    FingerUp();
    Seconds(1);
    EXPECT_FALSE(location.spraying());
    EXPECT_FALSE(Looping(AudioId::WaterHoseSpraying));
    EXPECT_EQ(location.firesLeft(), 2);
    EXPECT_TRUE(Looping(AudioId::FireBurning));
    EXPECT_EQ(finished, 0);

    // The finger comes back and slides from fire to fire.
    FingerDown(*location.fires[0]);
    EXPECT_GT(HoldUntilOut(*location.fires[0]), 0);
    EXPECT_TRUE(log.Contains("left=1"));
    Seconds(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(location.phase(), Phase::Spraying);
    FingerTo(*location.fires[2]);
    EXPECT_GE(HoldUntilOut(*location.fires[2]), 0);
    EXPECT_TRUE(log.Contains("[ExtinguishFireMissionLocation::OnFireOut] Fire out id=campfire left=0"));
    // All out: the water and the fire's crackle stop though the finger is still down; the
    // paramedic cheers, runs back, and the ambulance drives off.
    runtime->StepFrames(1);
    EXPECT_FALSE(location.spraying());
    EXPECT_FALSE(Looping(AudioId::WaterHoseSpraying));
    EXPECT_FALSE(Looping(AudioId::FireBurning));
    EXPECT_EQ(paramedic.paramedicAnimation->state().GetCurrent(0)->animation().name, ExtinguishFireMissionLocation::CHEER_ANIMATION);
    FingerUp();
    ASSERT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 5), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(paramedic.characterContainer->activeSelf());
    EXPECT_EQ(desertTruck().speed(), MissionVehicleController::Speed::Slow);
    Seconds(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("[MissionMediator::OnMissionFinished] Mission finished"), 1);
    EXPECT_TRUE(log.Contains("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"));
}

TEST_F(ExtinguishFireTest, AChildWhoDoesNotTouchForThreeSecondsIsShownTheHandOverABurningFire) {
    LaunchToCampfire();
    UntilHoseReady();
    ExtinguishFireMissionLocation& location = campfire();
    engine::Object* hint = location.hint.Get();
    ASSERT_NE(hint, nullptr);
    runtime->StepFrames(60 * 3 - 3);
    EXPECT_FALSE(hint->activeSelf());
    runtime->StepFrames(4);
    ASSERT_TRUE(hint->activeSelf());
    EXPECT_NEAR(hint->transform.position().x, location.fires[0]->transform().position().x, 1e-3);
    // A touch hides it; three more seconds without one bring it back, over a fire still burning.
    FingerDown(*location.fires[0]);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_GT(HoldUntilOut(*location.fires[0]), 0);
    FingerUp();
    Seconds(3.1);
    ASSERT_TRUE(hint->activeSelf());
    EXPECT_NEAR(hint->transform.position().x, location.fires[1]->transform().position().x, 1e-3);
}

TEST_F(ExtinguishFireTest, ACampfireWithoutItsSceneryPieceIsReachedWhereTheVehicleIsAndStillEnds) {
    LaunchToCampfire();
    ExtinguishFireMissionLocation& location = campfire();
    location.scenery = nullptr;
    ASSERT_GE(FramesUntil("[MissionMediator::OnTimerFinished] Spawning mission location", 60 * 5), 0);
    EXPECT_TRUE(log.Contains("[MissionView::FinishSpawningWithSelectedLocation] Location id=campfire has no scenery"));
    UntilHoseReady();
    Seconds(2.5);  // the camera has arrived over the camp
    for (const engine::Ref<Fire>& fire : location.fires) {
        FingerDown(*fire);
        EXPECT_GT(HoldUntilOut(*fire), 0);
        FingerUp();
    }
    EXPECT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 5), 0);
    EXPECT_EQ(finished, 1);
}

}  // namespace
