// The house's decorations as a child meets them: taps on the lifting ramp, the doors, the boss,
// every kind that answers a tap, the side characters' draws without repetition, the blinking
// panels' timing and the vehicle's lock.
#include <gtest/gtest.h>

#include <set>

#include "DecorationsFixture.h"
#include "game/house/characters/BossCharacterController.h"
#include "game/house/decorations/ButtonsDecoration.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/decorations/DecorationCharacterController.h"
#include "game/house/decorations/DoorDecoration.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/decorations/LiftingRampDecoration.h"
#include "game/house/decorations/LightDecoration.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"
#include "game/house/decorations/WatertapDecoration.h"

namespace {

using DecorationTest = DecorationsFixture;

TEST_F(DecorationTest, TheLiftingRampBreaksOnTheFifthTouchAndOnNoOther) {
    auto& ramp = Get<LiftingRampDecoration>("LiftingRamp_garage");
    engine::Object* o = Named("LiftingRamp_garage");
    EXPECT_FLOAT_EQ(o->transform.localPosition().y, LiftingRampDecoration::TOP_POSITION);
    // Eight touches go past the breaking one, to show that the ramp keeps moving afterwards and
    // that the break happens once and lasts.
    for (int touch = 1; touch <= 8; ++touch) {
        TapObject("LiftingRamp_garage");
        EXPECT_TRUE(ramp.moving());
        // The move takes less than 1.1 s. Waiting it out matters, because the position and the
        // stopped loop are checked at rest.
        Seconds(1.1);
        EXPECT_FALSE(ramp.moving());
        // The ramp starts at the top, so odd touches bring it down to 0 and even ones lift it
        // again. Touch 5 therefore breaks it on the way down, and touch 8 leaves it at the top, as
        // the dump below expects.
        const float expectedY = touch % 2 ? 0.0f : LiftingRampDecoration::TOP_POSITION;
        EXPECT_NEAR(o->transform.localPosition().y, expectedY, 1e-4f) << "touch " << touch;
        EXPECT_EQ(ramp.broken(), touch >= 5) << "touch " << touch;
        // The log is never cleared here, so its counts add up over the touches: the break stays at
        // 1 from touch 5 to 8, while the lifting loop has started and stopped once per touch.
        EXPECT_EQ(log.Count("Requested to play Break"), touch >= 5 ? 1 : 0) << "touch " << touch;
        EXPECT_FLOAT_EQ(o->transform.localEulerAngles().z, touch >= 5 ? 4.0f : 0.0f) << "touch " << touch;
        EXPECT_EQ(log.Count("Starting loop id=TruckLifting"), touch);
        EXPECT_EQ(log.Count("Stopping loop id=TruckLifting"), touch);
    }
    EXPECT_NE(Dump().find("top touches=8 broken"), std::string::npos);
}

TEST_F(DecorationTest, OpeningADoorClosesTheOpenOneSilently) {
    auto& top = Get<DoorDecoration>("Door_kitchen_1");
    auto& bottom = Get<DoorDecoration>("Door_kitchen_2");
    EXPECT_FALSE(top.isOpen());
    EXPECT_TRUE(Named("Door_kitchen_1")->FindChild("Closed")->activeSelf());
    TapObject("Door_kitchen_1");
    EXPECT_TRUE(top.isOpen());
    EXPECT_TRUE(Named("Door_kitchen_1")->FindChild("Open")->activeSelf());
    EXPECT_FALSE(Named("Door_kitchen_1")->FindChild("Closed")->activeSelf());
    EXPECT_EQ(log.Count("Requested to play ClosetDoorOpen"), 1);

    // One tap changes both doors. The opening count rises to 2 while the closing count stays 0,
    // which shows that the first door was shut by its neighbour and not by a tap of its own.
    TapObject("Door_kitchen_2");
    EXPECT_TRUE(bottom.isOpen());
    EXPECT_FALSE(top.isOpen());
    EXPECT_TRUE(Named("Door_kitchen_1")->FindChild("Closed")->activeSelf());
    EXPECT_EQ(log.Count("Requested to play ClosetDoorOpen"), 2);
    EXPECT_EQ(log.Count("Requested to play ClosetDoorClose"), 0);

    // Closing the open one by a tap sounds.
    TapObject("Door_kitchen_2");
    EXPECT_FALSE(bottom.isOpen());
    EXPECT_EQ(log.Count("Requested to play ClosetDoorClose"), 1);
}

TEST_F(DecorationTest, TheBossGigglesOnATapAndIgnoresTapsWhileTickled) {
    auto& boss = Get<BossCharacterController>("Boss");
    EXPECT_EQ(boss.state(), BossCharacterController::State::Idle);
    EXPECT_EQ(Playing(boss.skeletonAnimation.Get()), "sit-idle");
    // The state changes with the tap itself, but the animation does not: it waits for the current
    // loop to end, so the two are checked at different times.
    TapObject("Boss");
    EXPECT_EQ(boss.state(), BossCharacterController::State::Tickling);
    EXPECT_NE(Dump().find("state=Tickling"), std::string::npos);
    // The tickle follows the running loop of "sit-idle".
    Seconds(boss.skeletonAnimation->state().GetCurrent(0)->duration() + 0.1);
    EXPECT_EQ(Playing(boss.skeletonAnimation.Get()), "sit-tickle");
    // A second tap during the tickle must leave the state alone. The four seconds that follow are
    // enough for the tickle to finish and the boss to be idle again.
    TapObject("Boss");
    EXPECT_EQ(boss.state(), BossCharacterController::State::Tickling);
    Seconds(4.0);
    EXPECT_EQ(boss.state(), BossCharacterController::State::Idle);
}

TEST_F(DecorationTest, TheBossRunsJumpsAboardAndPaddlesWithTheBoatThenIgnoresTaps) {
    auto& boss = Get<BossCharacterController>("Boss");
    engine::Object* room = Named("Room_reception");
    // The two points and the boat are children of the boss's room, so their local positions are
    // relative to that room.
    engine::Object* off = room->CreateChild("JumpOff");
    off->transform.SetLocalPosition({-6, -3, 0});
    engine::Object* to = room->CreateChild("JumpTo");
    to->transform.SetLocalPosition({-8, -3.5f, 0});
    engine::Object* boat = room->CreateChild("BoatContainer");
    // Counts the arrival callback, which has to come exactly once for the whole trip and not once
    // for the run and again for the hop.
    int reached = 0;
    boss.FollowBoat(off->AddComponent<CharacterMovementPosition>(), to->AddComponent<CharacterMovementPosition>(), boat,
                    [&reached] { ++reached; });
    EXPECT_EQ(boss.state(), BossCharacterController::State::FollowingVehicle);
    // Unlike the tickle, the run replaces the sitting loop at once instead of queueing behind it.
    EXPECT_EQ(Playing(boss.skeletonAnimation.Get()), "run");
    // A tap in the middle of the run must not turn the state to Tickling, which would break off
    // the trip to the boat.
    TapObject("Boss");
    EXPECT_EQ(boss.state(), BossCharacterController::State::FollowingVehicle);
    // 10.4 units at 10 a second give or take a fifth, then half a second of hop.
    Seconds(1.25 + 0.5 + 0.1);
    // At the slowest pace, 8 units a second, the run takes 1.3 s and the hop ends at 1.8 s, just
    // inside the 1.85 s waited.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Named("Boss")->parent(), boat);
    EXPECT_EQ(Playing(boss.skeletonAnimation.Get()), "paddle-fast");
    // The boss now hangs under the boat while the target hangs under the room, so local positions
    // would not compare. World positions do.
    const engine::Vec3 at = Named("Boss")->transform.position(), target = to->transform.position();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
}

// Kinds that answer a tap with a state shown in the tree dump, and a sound.
struct TapCase {
    const char* name;
    // Both texts are searched for as parts of the object's joined debug text, so they need not be
    // the whole state.
    const char* before;
    const char* after;
    const char* sound;  // "" for none
};

// Each case is a test of its own with a newly built fixture, so a door opened or a boss tickled in
// one case does not affect the next.
class DecorationTapTest : public DecorationsFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DecorationTapTest, AnswersATap) {
    const TapCase& c = GetParam();
    engine::Object* o = Named(c.name);
    ASSERT_NE(o, nullptr);
    // Joins the text of all the object's components, because the one that holds the state differs
    // from kind to kind. It is a function so that the text can be read again after the tap.
    auto text = [o] {
        std::string all;
        for (size_t i = 0; i < o->ComponentCount(); ++i) all += o->GetComponentAt(i)->DebugText() + ";";
        return all;
    };
    EXPECT_NE(text().find(c.before), std::string::npos) << text();
    TapObject(c.name);
    // Looked up right after the two frames of the tap, so the expected text may be a passing
    // state, such as "state=Opening" for the truck door.
    EXPECT_NE(text().find(c.after), std::string::npos) << text();
    // An empty name skips the check. Otherwise either log line will do, since some sounds are
    // played once and others, such as the truck's alarm, start as loops.
    if (*c.sound) {
        EXPECT_TRUE(log.Contains(std::string("Requested to play ") + c.sound) || log.Contains(std::string("Starting loop id=") + c.sound))
            << c.sound;
    }
}

// The "before" text of DecorationCharacter_ward is just the separator, so it matches with any
// component present: that case checks only what the tap adds.
INSTANTIATE_TEST_SUITE_P(Kinds, DecorationTapTest,
                         ::testing::Values(TapCase{"Door_ward_1", "closed", "open", "ClosetDoorOpen"},
                                           TapCase{"WaterTap_kitchen", "state=idle", "state=on", ""},
                                           TapCase{"TruckDoor_garage", "state=Closed", "state=Opening", "TruckTrunkDoorOpen"},
                                           TapCase{"VehicleIdleTouch_garage", "state=Idle", "state=Busy sound=0", "TruckAlarmSilly"},
                                           TapCase{"SimpleCharacter_nursery", "loop=swim", "loop=idle-bob", ""},
                                           TapCase{"DecorationCharacter_ward", ";", "touch=", ""},
                                           TapCase{"Boss", "state=Idle", "state=Tickling", ""}),
                         [](const ::testing::TestParamInfo<TapCase>& p) {
                             // Test names should hold only letters and digits, so underscores are
                             // replaced: "Door_ward_1" becomes "DoorXwardX1". The results must
                             // stay unique within the suite.
                             std::string n = p.param.name;
                             for (char& ch : n)
                                 if (ch == '_') ch = 'X';
                             return n;
                         });

TEST_F(DecorationTest, ALightSwitchesWithTheMatchingSound) {
    auto& light = Get<LightDecoration>("Light_reception_1");
    // The starting state is read, not assumed, and everything after the tap is expected to be its
    // opposite, including which of the two sounds plays.
    const bool wasOn = light.isOn();
    EXPECT_EQ(Named("Light_reception_1")->FindChild("On")->activeSelf(), wasOn);
    TapObject("Light_reception_1");
    EXPECT_EQ(light.isOn(), !wasOn);
    EXPECT_EQ(Named("Light_reception_1")->FindChild("On")->activeSelf(), !wasOn);
    EXPECT_TRUE(log.Contains(wasOn ? "Requested to play LightOff" : "Requested to play LightOn"));
}

TEST_F(DecorationTest, TheToiletFlushesBehindTheOpenDoor) {
    // The lookup by name gives null for a hidden object. TapObject needs a non-null result, so the
    // door has to be opened before the toilet can be tapped.
    EXPECT_EQ(Named("Toilet_ward"), nullptr) << "hidden while the door is shut";
    TapObject("Door_ward_1");
    TapObject("Toilet_ward");
    EXPECT_TRUE(log.Contains("Requested to play ToiletFlushing"));
    // The fountain plays one of two animations, and either is accepted.
    const std::string playing = Playing(Named("Toilet_ward")->FindChild("Fountain")->GetComponent<engine::SkeletonAnimation>());
    EXPECT_TRUE(playing == "blast" || playing == "blast-duck") << playing;
}

TEST_F(DecorationTest, ThreeTouchAnimationsPlayOnceEachBeforeAnyRepeats) {
    auto& duck = Get<DecorationCharacterController>("DecorationCharacter_nursery");
    // A set of three different names from three touches means that none repeated within the round.
    // Three rounds show that the draw starts afresh after each full set. A repeat across the
    // border of two rounds is not checked.
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> seen;
        for (int touch = 0; touch < 3; ++touch) {
            TapObject("DecorationCharacter_nursery");
            seen.insert(duck.lastTouch());
            Seconds(0.2);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"squeak", "hop", "spin"})) << "round " << round;
    }
    EXPECT_TRUE(log.Contains("Requested to play PrankTriggerRubberDuck"));
}

TEST_F(DecorationTest, TheVehicleRestsAfterItsActiveTimeAndIsLockedForGood) {
    auto& vehicle = Get<VehicleIdleTouchDecoration>("VehicleIdleTouch_garage");
    auto* siren = Named("VehicleIdleTouch_garage")->FindChild("Siren")->GetComponent<engine::SkeletonAnimation>();
    TapObject("VehicleIdleTouch_garage");
    EXPECT_EQ(Playing(siren), "siren");
    // Three seconds outlast the active time, so the vehicle has gone back to rest and stopped its
    // loop by itself.
    Seconds(3.0);
    EXPECT_EQ(vehicle.state(), VehicleIdleTouchDecoration::State::Idle);
    EXPECT_EQ(Playing(siren), "rest");
    EXPECT_EQ(log.Count("Stopping loop id=TruckAlarmSilly"), 1);

    // This tap makes the vehicle busy again, so that Lock() meets a running alarm. The second stop
    // in the log then comes from the lock and not from the active time running out.
    TapObject("VehicleIdleTouch_garage");
    vehicle.Lock();
    EXPECT_EQ(vehicle.state(), VehicleIdleTouchDecoration::State::Locked);
    EXPECT_EQ(log.Count("Stopping loop id=TruckAlarmSilly"), 2);
    TapObject("VehicleIdleTouch_garage");
    // Longer than the wait that ended the first activity, so an active time left running would
    // have turned the state back to Idle by now. The start count stays at 2, one for each tap
    // before the lock.
    Seconds(3.5);
    EXPECT_EQ(vehicle.state(), VehicleIdleTouchDecoration::State::Locked);
    EXPECT_EQ(log.Count("Starting loop id=TruckAlarmSilly"), 2);
}

TEST_F(DecorationTest, APanelWhoseActivePhaseIsShorterThanAFrameChangesOnce) {
    engine::Object* o = Named("Room_lab")->CreateChild("TestPanel");
    for (int i = 0; i < 3; ++i) o->CreateChild("Lamp" + std::to_string(i));
    auto* panel = o->AddComponent<ButtonsDecoration>();
    for (int i = 0; i < 3; ++i) panel->items.emplace_back(o->FindChild("Lamp" + std::to_string(i)));
    // Equal lower and upper bounds take the chance out of the durations. All fields are set before
    // the first frame runs: idle until 1.0 s, active until 1.1 s, with half a second between
    // pattern changes.
    panel->idleDurationMin = panel->idleDurationMax = 1.0f;
    panel->activityDurationMin = panel->activityDurationMax = 0.1f;
    panel->frameDuration = 0.5f;
    // Lands 0.05 s into the active phase. The one change so far came with its start, not after a
    // first frameDuration.
    Seconds(1.05);
    EXPECT_EQ(panel->changes(), 1);
    int lit = 0;
    for (int i = 0; i < 3; ++i) lit += o->FindChild("Lamp" + std::to_string(i))->activeSelf();
    EXPECT_EQ(lit, 1);
    // Now at 1.35 s, past the end of the activity at 1.1 s and well before the next one at 2.1 s.
    // A second change would have been due at 1.5 s, so none happens.
    Seconds(0.3);
    EXPECT_FALSE(panel->active());
    EXPECT_EQ(panel->changes(), 1);
    lit = 0;
    for (int i = 0; i < 3; ++i) lit += o->FindChild("Lamp" + std::to_string(i))->activeSelf();
    EXPECT_EQ(lit, 1) << "the last pattern stays";
}

TEST_F(DecorationTest, TheDriversIdleAndTheTapStartsInItsFirstState) {
    for (const char* name : {"Driver_Truck", "Driver_Helicopter"}) {
        auto& driver = Get<DriverCharacterController>(name);
        EXPECT_EQ(driver.state(), DriverCharacterController::State::Idle);
        // The first gesture is already counted by the time the scene has loaded, so the second one
        // below brings the count to 2 and not 1.
        EXPECT_EQ(driver.gestures(), 1);
    }
    EXPECT_EQ(Get<WatertapDecoration>("WaterTap_kitchen").current(), "idle");
    Seconds(14.1);
    EXPECT_EQ(Get<DriverCharacterController>("Driver_Truck").gestures(), 2);
    EXPECT_EQ(Playing(Get<DriverCharacterController>("Driver_Truck").skeletonAnimation.Get()), "stand-blink");
}

}  // namespace
