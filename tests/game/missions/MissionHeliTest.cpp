// The helicopter of "Mission_Heli_City": steering, speeds, coming to rest and landing.

#include "MissionFixture.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/missions/vehicles/MissionHeliController.h"
#include "game/ui/TouchFollower.h"

namespace {

// Launches the helicopter mission through the inherited start-up, then drives the controller
// either by injected touches or by calling its methods directly. The travel timeouts are set
// before the launch because LaunchMission returns only once the mission's timer has been
// initialized. No scene is queued, so the house picks one for the vehicle, and each test begins
// 1.6 s after that point.
struct MissionHeliTest : MissionFixture {
    MissionHeliTest() {
        configuration().mission.missionTravelTimeoutMin = 60;
        configuration().mission.missionTravelTimeoutMax = 60;
        LaunchMission(MissionVehicleId::Helicopter);
        Seconds(1.6);
    }
    engine::Scene* heliScene() { return runtime->scenes().GetScene(SceneNames::MISSION_HELI_CITY); }
    // Needs the helicopter scene to be loaded, since the lookup result is dereferenced at once;
    // the first test asserts the scene before calling this.
    MissionHeliController& heli() { return *heliScene()->Find("Mission/Helicopter")->GetComponent<MissionHeliController>(); }
    engine::Object& body() { return *heli().container; }
    // Projects the touch trigger through the mission's own camera. The helicopter moves, so take
    // the point right before the press, with no frame stepped in between.
    engine::Vec2 HeliOnScreen() {
        engine::Camera* camera = heliScene()->Find("Mission")->GetComponent<MissionView>()->mainCamera.Get();
        return camera->WorldToScreenPoint(heli().touchTrigger->transform.position());
    }
};

TEST_F(MissionHeliTest, PressingFliesFastWithEngineAndSirenAndReleasingSteersBackToMidHeight) {
    ASSERT_NE(heliScene(), nullptr);
    EXPECT_EQ(heli().state(), MissionHeliController::State::Flying);
    EXPECT_FLOAT_EQ(heli().currentSpeed(), heli().speedSlow);
    // Mid height is the mean of the two limits, the height the release is expected to steer back
    // to.
    float mid = (heli().movementLimitTop->y() + heli().movementLimitBottom->y()) / 2;
    engine::Vec2 p = HeliOnScreen();
    input->InjectTouchDown(1, p);
    runtime->StepFrames(1);
    EXPECT_TRUE(audioComponent().IsLooping(AudioId::HelicopterAccelerate));
    EXPECT_TRUE(audioComponent().IsLooping(AudioId::HelicopterAlarm));
    // Dragging the finger up steers it to the top limit, no higher.
    engine::Camera* camera = heliScene()->Find("Mission")->GetComponent<MissionView>()->mainCamera.Get();
    engine::Vec3 cameraAt = camera->object()->transform.position();
    // Only the height changes: x stays at the press point, and y is the screen height of a world
    // point 5.2 above the camera.
    engine::Vec2 top = {p.x, camera->WorldToScreenPoint({cameraAt.x, cameraAt.y + 5.2f, 0}).y};
    input->InjectTouchMove(1, top);
    for (int i = 0; i < 240; ++i) {
        // The height alternates by one pixel, so every one of the 240 frames (4 s) delivers a move
        // to a changed position.
        input->InjectTouchMove(1, {top.x, top.y + static_cast<float>(i % 2)});
        runtime->StepFrames(1);
    }
    EXPECT_FLOAT_EQ(heli().currentSpeed(), heli().speedFast);
    EXPECT_NEAR(body().transform.localEulerAngles().z, MissionHeliController::FAST_TILT, 1e-3);
    EXPECT_GT(body().transform.position().y, heli().movementLimitTop->y() - 0.2f);
    EXPECT_LE(body().transform.position().y, heli().movementLimitTop->y() + 1e-3);
    input->InjectTouchUp(1, {top.x, top.y});
    runtime->StepFrames(1);
    EXPECT_FALSE(audioComponent().IsLooping(AudioId::HelicopterAccelerate));
    EXPECT_FALSE(audioComponent().IsLooping(AudioId::HelicopterAlarm));
    // The steering target jumps to mid height in the frame of the release; the body follows
    // gradually, hence the six seconds before its height is compared.
    EXPECT_FLOAT_EQ(heli().touchFollower->position.y, mid);
    Seconds(6);
    EXPECT_NEAR(body().transform.position().y, mid, 0.05f);
    EXPECT_FLOAT_EQ(heli().currentSpeed(), heli().speedSlow);
}

// Coming to rest takes (speed / speedFast)^2 seconds: 0.25 s at -4 of -8, 1 s at full speed.
TEST_F(MissionHeliTest, ItComesToRestByItsSpeedLandsAndStopsBobbingForGood) {
    struct Case { bool fast; float rest; };
    for (Case c : {Case{false, 0.25f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(c.fast ? "fast" : "slow");
        // The second pass starts in the Mission state left by the first, so the flight has to be
        // started again.
        heli().Fly();
        heli().SetSpeed(c.fast ? MissionVehicleController::Speed::Fast : MissionVehicleController::Speed::Slow);
        // The time to rest depends on the speed at the stop, so the chosen speed gets two seconds
        // to settle first.
        Seconds(2);
        heli().StopAtMission();
        EXPECT_EQ(heli().state(), MissionHeliController::State::MovingToMissionPosition);
        EXPECT_FALSE(heli().hoverSequence().IsActive());
        // Pressing while it lands does nothing.
        heli().OnTouch();
        EXPECT_FALSE(audioComponent().IsLooping(AudioId::HelicopterAccelerate));
        // The two checks bracket the expected frame: at 0.25 s (15 frames) it still moves after 14
        // and rests after 16; at 1 s, after 59 and 61.
        runtime->StepFrames(static_cast<int>(c.rest * 60) - 1);
        EXPECT_TRUE(heli().isMoving());
        runtime->StepFrames(2);
        EXPECT_FALSE(heli().isMoving());
        EXPECT_FLOAT_EQ(heli().currentSpeed(), 0);
        Seconds(MissionHeliController::MOVE_TO_MISSION_DURATION);
        EXPECT_EQ(heli().state(), MissionHeliController::State::Mission);
        engine::Vec3 target = heli().missionPosition->transform().position();
        EXPECT_NEAR(body().transform.position().x, target.x, 1e-3);
        EXPECT_NEAR(body().transform.position().y, target.y, 1e-3);
        heli().OnTouch();
        EXPECT_EQ(heli().state(), MissionHeliController::State::Mission);
        // Leaving keeps the state and flies on slowly, without bobbing.
        heli().LeaveMission();
        Seconds(2);
        EXPECT_EQ(heli().state(), MissionHeliController::State::Mission);
        EXPECT_TRUE(heli().isMoving());
        EXPECT_FLOAT_EQ(heli().currentSpeed(), heli().speedSlow);
        EXPECT_FALSE(heli().hoverSequence().IsActive());
    }
}

TEST_F(MissionHeliTest, StoppingSetsNoStateAndHaltsTheMovement) {
    heli().SetSpeed(MissionVehicleController::Speed::Zero);
    EXPECT_EQ(heli().state(), MissionHeliController::State::None);
    // Read with no frame stepped since the stop, so the comparison a second later also rules out
    // any gradual slowing down.
    float x = body().transform.position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(body().transform.position().x, x);
    // The touch operations act only while flying.
    heli().OnTouch();
    EXPECT_FALSE(audioComponent().IsLooping(AudioId::HelicopterAccelerate));
}

}  // namespace
