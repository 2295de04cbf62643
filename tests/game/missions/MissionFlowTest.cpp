// The mission flow of the countryside scene, driven as a child would: from the alarm's choice
// to the drive, the destination, the arrival and back to the house.

#include <algorithm>
#include <cmath>

#include "MissionFixture.h"
#include "engine/tween/Tween.h"

namespace {

// Plays the countryside mission headless, from the launch in the house to the way back, and checks
// it at exact frames. The tests pin the travel time, launch, then step frames and read the truck,
// the view, the camera and the captured log. The order matters: the mediator starts its timer
// during the launch, so the travel time and the last mission type have to be set before it. The
// launch also clears the log, which collects from there on, so a message's absence can only be
// checked before the frame that logs it.
struct MissionFlowTest : MissionFixture {
    void FixTravelTime(float seconds) {
        // Equal bounds leave the timer a single possible duration, which is what lets a test count
        // frames up to its end.
        configuration().mission.missionTravelTimeoutMin = seconds;
        configuration().mission.missionTravelTimeoutMax = seconds;
    }
};

TEST_F(MissionFlowTest, TheHouseLeavesForTheCountrysideBehindTheCurtainAndTheDestinationScrollsInAtFifteenSeconds) {
    FixTravelTime(15);
    LaunchTruckMission();
    ASSERT_TRUE(log.Contains("[MissionMediator::InitializeTimer] Starting timer with duration=15"));
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] Selected mission with id=ambulance_default scene=Mission_Ambulance_Countryside"));
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE));
    // The timer was started when the view registered, this frame: 15 s are 900 frames.
    runtime->StepFrames(899);
    EXPECT_FALSE(log.Contains("[MissionMediator::OnTimerFinished] Spawning mission location"));
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    // Ordinary scenery spawns for the whole journey. The frame that ends the timer switches this
    // spawner off and activates the destination together.
    EXPECT_TRUE(view().mainSpawner->shouldSpawn());
    runtime->StepFrames(1);
    EXPECT_TRUE(log.Contains("[MissionMediator::OnTimerFinished] Spawning mission location"));
    EXPECT_FALSE(view().mainSpawner->shouldSpawn());
    MissionLocation* location = view().selectedLocation();
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->object()->activeSelf());
    // It lies ahead of the truck, which drives to the left.
    EXPECT_LT(location->transform().position().x, truck().object()->transform.position().x);
}

TEST_F(MissionFlowTest, PressingTheTruckMakesItFastWithItsSirenAndReleasingSlowsItDown) {
    FixTravelTime(60);
    LaunchTruckMission();
    Seconds(2);
    // The destination's action sets the truck going slowly when the drive starts.
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Slow);
    PressTruck();
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Fast);
    EXPECT_TRUE(audioComponent().IsLooping(AudioId::TruckAlarm));
    // The speed change runs for 1.5 s, or 90 frames, so the motor is exactly at its fast value
    // afterwards and the distance is measured at constant speed.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(truck().currentMotorSpeed(), truck().fastSpeed);
    float fastX = truck().object()->transform.position().x;
    Seconds(1);
    // The truck drives towards smaller x, so the earlier position minus the later one gives a
    // positive distance.
    float fastDistance = fastX - truck().object()->transform.position().x;
    ReleaseTruck();
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Slow);
    EXPECT_FALSE(audioComponent().IsLooping(AudioId::TruckAlarm));
    Seconds(3);
    EXPECT_FLOAT_EQ(truck().currentMotorSpeed(), truck().slowSpeed);
    float slowX = truck().object()->transform.position().x;
    Seconds(1);
    float slowDistance = slowX - truck().object()->transform.position().x;
    // The motor speeds are 1200 and 720, a ratio of about 1.67. The bound of 1.3 leaves room for
    // the physics between motor and distance.
    EXPECT_GT(fastDistance, slowDistance * 1.3f);
    EXPECT_GT(slowDistance, 1.0f);
}

TEST_F(MissionFlowTest, EachChangeKillsTheRunningTweensAndStartsFromTheCurrentValues) {
    FixTravelTime(60);
    LaunchTruckMission();
    Seconds(1.2);
    PressTruck();
    Seconds(0.5);
    // These handles are taken about 31 frames into the change, while both tweens still have frames
    // left. Kept past the release, they tell whether the old tweens were killed or merely joined
    // by new ones.
    engine::Tween firstSpeed = truck().speedTween();
    engine::Tween firstOffset = truck().cameraOffsetTween();
    float motor = truck().currentMotorSpeed();
    float offset = truck().objectFollower->offset.x;
    ReleaseTruck();
    EXPECT_FALSE(firstSpeed.IsActive());
    EXPECT_FALSE(firstOffset.IsActive());
    // One frame of the new tweens from where the old ones stopped.
    EXPECT_NEAR(truck().currentMotorSpeed(), motor + (truck().slowSpeed - motor) / 90.0f, 1.0f);
    // The camera offset takes 180 frames where the speed takes 90, so one frame covers 1/180 of
    // the remaining way.
    EXPECT_NEAR(truck().objectFollower->offset.x, offset + (truck().cameraOffsetSlow - offset) / 180.0f, 0.01f);
    // Half a second is too short for the slowing to finish, so the next press again starts from a
    // value between slow and fast.
    Seconds(0.5);
    motor = truck().currentMotorSpeed();
    PressTruck();
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Fast);
    EXPECT_NEAR(truck().currentMotorSpeed(), motor + (truck().fastSpeed - motor) / 90.0f, 1.0f);
}

// Braking lasts (fastSpeed / current speed)^2 x 1.5 s: 1.5 s from full speed.
TEST_F(MissionFlowTest, BrakingTakesLongerTheSlowerTheTruckGoes) {
    FixTravelTime(60);
    LaunchTruckMission();
    struct Case { bool fast; float duration; };
    // From slow speed the ratio is 1200 / 720 = 1.667, its square 2.778, and the braking lasts
    // about 4.17 s.
    for (Case c : {Case{true, 1.5f}, Case{false, 1.5f * std::pow(1200.0f / 720.0f, 2.0f)}}) {
        truck().SetSpeed(c.fast ? MissionVehicleController::Speed::Fast : MissionVehicleController::Speed::Slow);
        // The duration depends on the motor speed at the moment of braking, so the 1.5 s speed
        // change must be over before the stop.
        Seconds(2);
        truck().StopAtMission();
        EXPECT_NEAR(truck().speedTween().Duration(), c.duration, 1e-3) << (c.fast ? "fast" : "slow");
        EXPECT_FALSE(audioComponent().IsLooping(AudioId::TruckAlarm));
        // Speed and camera offset run on separate tweens of different length. Waiting for the
        // longer one, plus a margin, lets both reach their end values.
        Seconds(std::max(c.duration, TruckController::CHANGE_CAMERA_OFFSET_DURATION) + 0.1);
        EXPECT_FLOAT_EQ(truck().currentMotorSpeed(), 0.0f);
        EXPECT_FLOAT_EQ(truck().objectFollower->offset.x, truck().cameraOffsetZero);
    }
    // A standing truck has nothing to brake: the stop is immediate.
    truck().StopAtMission();
    // The braking formula divides by the current speed, so a speed of zero needs this separate
    // result.
    EXPECT_FLOAT_EQ(truck().speedTween().Duration(), 0.0f);
}

TEST_F(MissionFlowTest, TheTruckArrivesTheCameraPullsBackAndTheActionStartsThreeSecondsLater) {
    FixTravelTime(3);
    // The cat in the tree: the accident was played last.
    mission().lastMissionType = MissionTypeId::Accident;
    LaunchTruckMission();
    float roadY = truck().object()->transform.position().y;
    // The limit is 60 s of frames. The helper returns without a further step once the line is
    // logged, so the frame counts below start at the arrival itself.
    int frames = FramesUntil("[MissionView::OnLocationReached] Target location reached", 60 * 60);
    ASSERT_GE(frames, 0);
    MissionLocation& location = *view().selectedLocation();
    EXPECT_TRUE(log.Contains("[MissionLocation::OnCollision] Reached location id=" + location.id));
    EXPECT_EQ(location.state(), MissionLocation::State::LocationReached);
    // The camera must stop following the truck horizontally, or it could not settle on the
    // destination's camera node as checked below.
    EXPECT_FALSE(missionCamera().GetComponent<ObjectFollower>()->x);
    EXPECT_FLOAT_EQ(view().missionDuration(), MissionMediator::ActionDuration(configuration(), location.type));
    Seconds(2);
    // The truck stopped on its road by the tree.
    EXPECT_NEAR(truck().object()->transform.position().y, roadY, 0.2f);
    EXPECT_EQ(truck().speed(), MissionVehicleController::Speed::Zero);
    EXPECT_NEAR(missionCamera().object()->transform.position().x, location.cameraNode->x(), 1e-3);
    EXPECT_NEAR(missionCamera().orthographicSize, location.cameraNode->cameraSize, 1e-3);
    // With the 120 frames already stepped this makes 179 since the arrival. The next frame is the
    // 180th, exactly 3 s, and starts the rescue.
    runtime->StepFrames(59);
    EXPECT_FALSE(log.Contains("[CatRescueMissionLocation::Rescue] Rescuing the cat"));
    runtime->StepFrames(1);
    EXPECT_TRUE(log.Contains("[CatRescueMissionLocation::Rescue] Rescuing the cat id=cat_in_tree duration=6"));
    // The rescue takes its action time.
    runtime->StepFrames(static_cast<int>(view().missionDuration() * 60) - 1);
    EXPECT_FALSE(log.Contains("[MissionMediator::OnMissionFinished] Mission finished"));
    // An action of 6 s is 360 frames: 359 have passed without an end, and this one finishes the
    // mission.
    runtime->StepFrames(1);
    EXPECT_TRUE(log.Contains("[MissionMediator::OnMissionFinished] Mission finished"));
    Seconds(2);
    EXPECT_NEAR(missionCamera().orthographicSize, location.celebrationCameraNode->cameraSize, 1e-3);
    // A second contact raises nothing.
    location.OnCollision();
    EXPECT_EQ(log.Count("[MissionLocation::OnCollision]"), 1);
}

// The home button and the back key leave behind the curtain for the house.
TEST_F(MissionFlowTest, TheHomeButtonAndTheBackKeyLeaveForTheHouse) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        FixTravelTime(60);
        LaunchTruckMission();
        ASSERT_TRUE(runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE));
        Seconds(1.2);
        EXPECT_EQ(uiState().BackButtonActionIds().back(), MissionMediator::BACK_BUTTON_ACTION_ID);
        // Popping returns the action registered by the mission, and the second pair of parentheses
        // runs it, as the back key would.
        if (backKey) uiState().PopBackButtonAction()();
        else Tap("MissionHomeButton");
        // The second pass cannot be satisfied by the first one's message, because launching clears
        // the log.
        EXPECT_TRUE(log.Contains("[MissionMediator::OnHomeButtonPressed] OnHomeButtonPressed"));
        Seconds(1);
        EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE));
        EXPECT_FALSE(audioComponent().IsLooping(AudioId::TruckAlarm));
        // The next pass enters the house again through the launch, so the house loaded here is
        // removed first. Unloading is asynchronous and needs the frames below to complete.
        runtime->scenes().UnloadSceneAsync(SceneNames::HOUSE);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
}

}  // namespace
