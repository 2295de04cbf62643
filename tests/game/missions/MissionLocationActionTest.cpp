// The actions at the countryside's destinations, played as a child would: the accident with
// its paramedics, the tap, the action cloud and the ambulance driving off; a destination whose
// scenery piece is missing still ends its mission.

#include "MissionFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/rig/Animation.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/missions/locations/AccidentMissionLocation.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/locations/CatRescueMissionLocation.h"
#include "game/missions/locations/ParamedicAnimationView.h"

namespace {

struct MissionLocationActionTest : MissionFixture {
    // A finger of its own, apart from the one the house's taps use.
    static constexpr int FINGER = 5;
    // Launches the countryside mission with the destination of `type`: the one of the other
    // type was played last.
    void LaunchTo(MissionTypeId type) {
        configuration().mission.missionTravelTimeoutMin = 3;
        configuration().mission.missionTravelTimeoutMax = 3;
        mission().lastMissionType = type == MissionTypeId::Accident ? MissionTypeId::RescueCat : MissionTypeId::Accident;
        LaunchTruckMission();
        ASSERT_NE(view().selectedLocation(), nullptr);
        ASSERT_EQ(view().selectedLocation()->type, type);
    }
    AccidentMissionLocation& accident() { return *dynamic_cast<AccidentMissionLocation*>(view().selectedLocation()); }
    engine::Object* Child(const std::string& name) { return view().selectedLocation()->object()->FindChild(name); }
    // A finger down on the centre of the collider of `o` through the mission camera and one
    // frame; a finger up and one frame.
    void TouchDown(engine::Object* o) {
        engine::Vec2 c = o->GetComponent<engine::Collider2D>()->bounds().center();
        input->InjectTouchDown(FINGER, missionCamera().WorldToScreenPoint({c.x, c.y, 0}));
        runtime->StepFrames(1);
    }
    void TouchUp() {
        input->InjectTouchUp(FINGER, {0, 0});
        runtime->StepFrames(1);
    }
};

TEST_F(MissionLocationActionTest, TheAccidentIsResolvedByATapAndTheMissionFinishesSixAndAHalfSecondsLater) {
    LaunchTo(MissionTypeId::Accident);
    AccidentMissionLocation& location = accident();
    engine::Object* tapArea = Child("AccidentTapArea");
    ASSERT_NE(tapArea, nullptr);
    // Driving: slowly, the tap area hidden.
    Seconds(0.5);
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Slow);
    ASSERT_GE(FramesUntil("[MissionView::OnLocationReached] Target location reached", 60 * 60), 0);
    EXPECT_FALSE(truck().acceptingTouchInput());
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Zero);
    EXPECT_FALSE(tapArea->activeInHierarchy());

    // 3 s after the arrival the paramedics run out; 2 s later the accident can be tapped.
    ParamedicAnimationView& paramedics = *location.paramedics;
    Seconds(3);
    ASSERT_TRUE(paramedics.characterContainer->activeSelf());
    EXPECT_TRUE(paramedics.paramedicAnimation->flipX());
    EXPECT_NEAR(paramedics.lastMoveDuration(), (paramedics.startPosition->transform.position().x - paramedics.endPostion->transform.position().x) / 10, 0.25f);
    runtime->StepFrames(115);
    EXPECT_FALSE(tapArea->activeInHierarchy());
    runtime->StepFrames(5);
    ASSERT_TRUE(tapArea->activeInHierarchy());
    EXPECT_NEAR(paramedics.characterContainer->transform.position().x, paramedics.endPostion->transform.position().x, 1e-3);
    EXPECT_EQ(paramedics.paramedicAnimation->state().GetCurrent(0)->animation().name, ParamedicAnimationView::STAND_ANIMATION);

    // The child taps a moment later.
    Seconds(0.1);
    TouchDown(tapArea);
    ASSERT_GE(FramesUntil("[AccidentMissionLocation::OnTouch] Resolving accident id=bike_accident", 3), 0);
    // The frame of the touch: the area is gone, the cloud pops up.
    EXPECT_FALSE(tapArea->activeInHierarchy());
    engine::Object* cloud = location.actionCloud->container.Get();
    EXPECT_TRUE(cloud->activeSelf());
    EXPECT_LT(cloud->transform.localScale().x, 0.2f);
    TouchUp();
    // A second touch changes nothing: the resolution runs once.
    location.OnTouch();
    EXPECT_EQ(log.Count("[AccidentMissionLocation::OnTouch]"), 1);
    runtime->StepFrames(59);
    EXPECT_NEAR(cloud->transform.localScale().x, 1.0f, 1e-3);
    // 6.5 s from the frame of the touch (390 frames), 60 of them stepped.
    runtime->StepFrames(389 - 60);
    EXPECT_FALSE(log.Contains("[MissionMediator::OnMissionFinished] Mission finished"));
    runtime->StepFrames(1);
    EXPECT_TRUE(log.Contains("[MissionMediator::OnMissionFinished] Mission finished"));
    EXPECT_EQ(location.skeletonAnimation->state().GetCurrent(0)->animation().name, AccidentMissionLocation::MISSION_RESOLVED_ANIMATION_STATE);
    EXPECT_FALSE(location.blocker->activeSelf());
    EXPECT_FALSE(paramedics.characterContainer->activeSelf());
    EXPECT_FALSE(cloud->activeSelf());
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Slow);
    runtime->StepFrames(2);
    EXPECT_TRUE(log.Contains("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"));
}

TEST_F(MissionLocationActionTest, TheCatJumpsDownToTheParamedicWhoCheersRunsBackAndTheAmbulanceDrivesOff) {
    LaunchTo(MissionTypeId::RescueCat);
    auto& location = *dynamic_cast<CatRescueMissionLocation*>(view().selectedLocation());
    ParamedicAnimationView& paramedics = *location.paramedics;
    engine::Object* cat = location.cat.Get();
    engine::Vec3 onBranch = cat->transform.localPosition();
    ASSERT_GE(FramesUntil("[MissionView::OnLocationReached] Target location reached", 60 * 60), 0);
    EXPECT_FALSE(truck().acceptingTouchInput());
    ASSERT_GE(FramesUntil("[CatRescueMissionLocation::Rescue] Rescuing the cat", 60 * 4), 0);
    EXPECT_TRUE(paramedics.characterContainer->activeSelf());
    auto animation = [&] { return paramedics.paramedicAnimation->state().GetCurrent(0)->animation().name; };
    Seconds(CatRescueMissionLocation::LURE_DELAY + 0.1);
    EXPECT_EQ(animation(), CatRescueMissionLocation::LURE_ANIMATION);
    EXPECT_NEAR(paramedics.characterContainer->transform.position().x, paramedics.endPostion->transform.position().x, 1e-3);
    EXPECT_EQ(cat->transform.localPosition(), onBranch);
    ASSERT_GE(FramesUntil("[CatRescueMissionLocation::Rescue] The cat is down", 60 * 3), 0);
    EXPECT_TRUE(location.catDown());
    EXPECT_EQ(animation(), CatRescueMissionLocation::CHEER_ANIMATION);
    engine::Vec3 landing = location.catLandingPosition->transform.position();
    EXPECT_NEAR(cat->transform.position().x, landing.x, 1e-3);
    EXPECT_NEAR(cat->transform.position().y, landing.y, 1e-3);
    ASSERT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 4), 0);
    EXPECT_FALSE(paramedics.characterContainer->activeSelf());
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Slow);
    // The cat stays where it landed.
    EXPECT_NEAR(cat->transform.position().x, landing.x, 1e-3);
}

// The plain location sets no speed, stops nothing and ends its action at once.
TEST_F(MissionLocationActionTest, ThePlainLocationLeavesTheVehicleAloneAndEndsItsActionAtOnce) {
    LaunchTo(MissionTypeId::RescueCat);
    Seconds(1);
    MissionVehicleController::Speed speed = truck().speed();
    auto* plain = missionScene()->Find("Mission")->CreateChild("Location_plain")->AddComponent<MissionLocation>();
    int finished = 0;
    engine::Connection onFinished = plain->onMissionFinished.Connect([&finished] { ++finished; });
    plain->StartDrive();
    plain->OnArrivedAtMissionLocation();
    EXPECT_EQ(truck().speed(), speed);
    EXPECT_TRUE(truck().acceptingTouchInput());
    plain->StartMission(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MissionLocationActionTest, ADestinationWithoutItsSceneryPieceIsReachedWhereTheVehicleIsAndTheMissionEnds) {
    LaunchTo(MissionTypeId::RescueCat);
    MissionLocation& location = *view().selectedLocation();
    location.scenery = nullptr;
    engine::Vec3 builtAt = location.transform().position();
    ASSERT_GE(FramesUntil("[MissionMediator::OnTimerFinished] Spawning mission location", 60 * 5), 0);
    EXPECT_FALSE(view().mainSpawner->shouldSpawn());
    // Nothing was put in front of the band.
    EXPECT_EQ(location.transform().position(), builtAt);
    EXPECT_TRUE(log.Contains("[MissionView::FinishSpawningWithSelectedLocation] Location id=cat_in_tree has no scenery"));
    EXPECT_EQ(location.state(), MissionLocation::State::LocationReached);
    EXPECT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 60), 0);
}

}  // namespace
