// The house's vehicles leaving, started from the test as the house starts them: each leaves its
// hall and reports in its own time, the drivers get in first, the garage door is up before the
// ambulance moves, the boss paddles after the boat, the boat dips once per boarding, and the two
// skeletons play every state's animation.
#include <gtest/gtest.h>

#include <cmath>

#include "HouseFixture.h"
#include "engine/core/TreeDump.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/Animation.h"
#include "game/house/characters/BossCharacterController.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/vehicles/HeliSpineController.h"
#include "game/house/vehicles/HouseBoatController.h"
#include "game/house/vehicles/HouseHelicopterController.h"
#include "game/house/vehicles/HouseTruckController.h"
#include "game/house/vehicles/TruckDoorDecoration.h"
#include "game/house/vehicles/TruckSpineController.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"

namespace {

using Departure = HouseVehicleController::Departure;

// Puts each test straight into the entered house and gives it short ways to reach a vehicle, a
// component by path and the animation now playing. The tests start a vehicle or set a state
// directly, step a counted number of frames and then compare states, positions and log lines, so
// the timings they hold are exact to a frame at 60 frames a second.
struct HouseVehiclesTest : HouseFixture {
    void SetUp() override {
        HouseFixture::SetUp();
        // EnterHouse needs what the base SetUp has built, so it comes second. googletest skips a
        // test body once SetUp has recorded a fatal failure, so the tests below go without the
        // HasFatalFailure check.
        EnterHouse();
    }
    engine::Object* Vehicle(const std::string& room, const std::string& id) {
        return HouseObject("House/Floors/" + room + "/Content/Vehicle_" + id);
    }
    // The path must lead to an object that carries a C, as the result is a reference into that
    // object. A wrong path is reported together with its text.
    template <class C>
    C& In(const std::string& path) {
        engine::Object* o = HouseObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<C>();
    }
    // Reads track 0 only, and there only the current entry, not what is queued behind it. A null
    // or invalid skeleton and an empty track all give "", so a comparison with a clip name fails
    // readably.
    static std::string Playing(engine::SkeletonAnimation* skeleton) {
        engine::TrackEntry* e = skeleton && skeleton->valid() ? skeleton->state().GetCurrent(0) : nullptr;
        return e ? e->animation().name : "";
    }
    // True when no part of the vehicle's screen-sized room around its start is where it is now.
    static bool OutOfItsRoom(engine::Vec3 at, engine::Vec3 roomCentre) {
        // 9.6 and 5.4 are half the room's width and height; the rest is a margin for the vehicle's
        // own size. Leaving along one axis is enough: 13.2 units sideways is out (limit 13.1), 6
        // units up is not (limit 6.9).
        return std::abs(at.x - roomCentre.x) > 9.6f + 3.5f || std::abs(at.y - roomCentre.y) > 5.4f + 1.5f;
    }
};

struct DepartureCase {
    const char* room;
    const char* id;
    double reportAfter;  // seconds
    // Counted from the start like reportAfter and never smaller than it, because the test waits
    // for the difference between the two.
    double movedBy;      // seconds after which it is out of its room
};

TEST_F(HouseVehiclesTest, EachVehicleLeavesItsRoomAndReportsInItsOwnTime) {
    // The three departures run one after another in the same house, and the log is not cleared
    // between them, so the counts after the loop cover all three together.
    for (const DepartureCase& c : {DepartureCase{"garage", "Truck", 4.0, 5.5}, DepartureCase{"helipad", "Helicopter", 5.5, 5.5},
                                   DepartureCase{"dock", "Boat", 7.0, 7.0}}) {
        SCOPED_TRACE(c.id);
        engine::Object* vehicle = Vehicle(c.room, c.id);
        ASSERT_NE(vehicle, nullptr);
        auto* controller = vehicle->GetComponent<HouseVehicleController>();
        const engine::Vec3 roomCentre = HouseObject(std::string("House/Floors/") + c.room)->transform.position();
        EXPECT_FALSE(OutOfItsRoom(vehicle->transform.position(), roomCentre));
        EXPECT_NE(engine::DumpTree(runtime->scenes()).find("Vehicle_" + std::string(c.id) + " active=True"), std::string::npos);
        // rfind with position 0 can match only at the very start, so this tests a prefix; the rest
        // of the debug text is free to differ.
        EXPECT_EQ(controller->DebugText().rfind("departure=Parked", 0), 0u) << controller->DebugText();

        int reports = 0;
        controller->StartVehicle([&reports] { ++reports; });
        // Stops one frame short of the report: for the truck 4.0 * 60 - 1 = 239 frames, still
        // Leaving. The single frame after it must bring both the callback and Gone. lround keeps a
        // product just under a whole number from losing a frame.
        runtime->StepFrames(static_cast<int>(std::lround(c.reportAfter * 60)) - 1);
        EXPECT_EQ(reports, 0);
        EXPECT_EQ(controller->departure(), Departure::Leaving);
        runtime->StepFrames(1);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(controller->departure(), Departure::Gone);
        EXPECT_EQ(controller->DebugText().rfind("departure=Gone", 0), 0u);
        // Gone means reported, not out of sight, so the position gets its own deadline: the truck
        // has 5.5 - 4.0 + 0.05 = 1.55 s more, the other two only the 0.05 s of slack.
        Seconds(c.movedBy - c.reportAfter + 0.05);
        EXPECT_TRUE(OutOfItsRoom(vehicle->transform.position(), roomCentre))
            << vehicle->transform.position().x << ", " << vehicle->transform.position().y;
        // The extra time must not have brought a second report.
        EXPECT_EQ(reports, 1);
    }
    EXPECT_EQ(log.Count("STARTING VEHICLE"), 1);
    for (const char* sound : {"TruckAccelerate", "TruckDriving", "HelicopterTakeOff", "HelicopterAccelerate", "BoatDriveFast"})
        EXPECT_EQ(log.Count(std::string("Requested to play ") + sound), 1) << sound;
}

TEST_F(HouseVehiclesTest, TheDriverGetsInBeforeTheAmbulanceMovesBehindTheOpenedDoor) {
    engine::Object* truck = Vehicle("garage", "Truck");
    auto& controller = *truck->GetComponent<HouseTruckController>();
    auto& spine = *truck->GetComponent<TruckSpineController>();
    auto& door = In<TruckDoorDecoration>("House/Floors/garage/Content/TruckDoor_garage");
    auto& driver = In<DriverCharacterController>("House/Floors/garage/Content/Driver_Truck");
    ASSERT_EQ(door.state(), TruckDoorDecoration::State::Closed);
    ASSERT_EQ(driver.state(), DriverCharacterController::State::Idle);
    const float parkedX = truck->transform.position().x;

    controller.StartVehicle({});
    // No frame has been stepped yet, so driver, door and truck skeleton must all have changed
    // state inside StartVehicle itself.
    EXPECT_EQ(driver.state(), DriverCharacterController::State::EnteringVehicle);
    EXPECT_EQ(door.state(), TruckDoorDecoration::State::Opening);
    EXPECT_EQ(spine.state(), TruckSpineController::State::HopInBig);
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "hop-in-driver");
    EXPECT_EQ(log.Count("Requested to play TruckTrunkDoorOpen"), 1);
    int frames = 0;
    // An exact float comparison works here because the loop looks for the first change at all. The
    // limit of 120 frames ends the loop for a truck that never moves, which then fails the upper
    // bound below.
    while (truck->transform.position().x == parkedX && frames < 120) {
        // While the truck stands, the driver may be getting in or already be inside, but he must
        // not fall back to Idle.
        EXPECT_NE(driver.state(), DriverCharacterController::State::Idle);
        runtime->StepFrames(1);
        ++frames;
    }
    // Half a second of boarding while the door rolls up: the drive starts in the frame the door
    // counts as open (the 30th at 1/60 s) or in the next, as the two routines meet.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_LT(truck->transform.position().x, parkedX);
    EXPECT_EQ(door.state(), TruckDoorDecoration::State::Open);
    EXPECT_EQ(driver.state(), DriverCharacterController::State::InVehicle);
    EXPECT_FALSE(HouseObject("House/Floors/garage/Content/Driver_Truck")->activeSelf());
    EXPECT_EQ(spine.state(), TruckSpineController::State::DriveWithWheels);
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "drive-driver");
    EXPECT_EQ(controller.idleTouchDecoration->state(), VehicleIdleTouchDecoration::State::Locked);

    // A tap on the door while the truck drives through it does not roll it down.
    door.OnTouched();
    Seconds(0.6);
    EXPECT_EQ(door.state(), TruckDoorDecoration::State::Open);
}

TEST_F(HouseVehiclesTest, ADoorRollingDownWhenTheAmbulanceLeavesGoesUpAgainBeforeItMoves) {
    engine::Object* truck = Vehicle("garage", "Truck");
    auto& door = In<TruckDoorDecoration>("House/Floors/garage/Content/TruckDoor_garage");
    // The first tap rolls the door up and 0.6 s lets it arrive; the second sends it down. The
    // truck is started with no frame in between, so it meets a door that is Closing, not Closed.
    door.OnTouched();
    Seconds(0.6);
    ASSERT_EQ(door.state(), TruckDoorDecoration::State::Open);
    door.OnTouched();
    ASSERT_EQ(door.state(), TruckDoorDecoration::State::Closing);
    const float parkedX = truck->transform.position().x;
    truck->GetComponent<HouseTruckController>()->StartVehicle({});
    for (int frame = 0; frame < 60; ++frame) {
        const bool moved = truck->transform.position().x != parkedX;
        // Reads as "if it has moved, the door is open". It is checked before each step, so the
        // outcome of the 60th step is left to the expectations after the loop.
        EXPECT_TRUE(!moved || door.state() == TruckDoorDecoration::State::Open) << "frame " << frame;
        runtime->StepFrames(1);
    }
    EXPECT_EQ(door.state(), TruckDoorDecoration::State::Open);
    EXPECT_LT(truck->transform.position().x, parkedX);
    // One opening from the first tap and one from the departure; the only closing is the second
    // tap's.
    EXPECT_EQ(log.Count("Requested to play TruckTrunkDoorOpen"), 2);
    EXPECT_EQ(log.Count("Requested to play TruckTrunkDoorClose"), 1);
}

TEST_F(HouseVehiclesTest, ThePilotGetsInBeforeTheRotorStarts) {
    engine::Object* heli = Vehicle("helipad", "Helicopter");
    auto& spine = *heli->GetComponent<HeliSpineController>();
    auto& pilot = In<DriverCharacterController>("House/Floors/helipad/Content/Driver_Helicopter");
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "stand");
    heli->GetComponent<HouseHelicopterController>()->StartVehicle({});
    EXPECT_EQ(pilot.state(), DriverCharacterController::State::EnteringVehicle);
    EXPECT_EQ(spine.state(), HeliSpineController::State::HopInPilot);
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "hop-in-pilot");
    // Boarding takes 30 frames, half a second: after 29 the hop-in still plays, and the next frame
    // must both seat the pilot and start the rotor.
    runtime->StepFrames(29);
    EXPECT_EQ(spine.state(), HeliSpineController::State::HopInPilot);
    runtime->StepFrames(1);
    EXPECT_EQ(pilot.state(), DriverCharacterController::State::InVehicle);
    EXPECT_EQ(spine.state(), HeliSpineController::State::Start);
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "start");
    // The one queued entry is the flight loop, which takes over without another SetState once the
    // start clip has run out.
    EXPECT_EQ(spine.skeletonAnimation->state().QueuedCount(0), 1u);
    Seconds(2.0);
    EXPECT_EQ(Playing(spine.skeletonAnimation.Get()), "fly");
}

TEST_F(HouseVehiclesTest, TheBossFollowsTheBoatInHisOwnCraft) {
    engine::Object* boat = Vehicle("dock", "Boat");
    // The boss waits in the reception while his craft lies at the dock, so following the boat
    // includes changing his parent to the craft.
    auto& boss = In<BossCharacterController>("House/Floors/reception/Content/Boss");
    engine::Object* craft = HouseObject("House/Floors/dock/Content/BossBoat");
    ASSERT_NE(craft, nullptr);
    const float craftX = craft->transform.position().x;
    boat->GetComponent<HouseBoatController>()->StartVehicle({});
    EXPECT_EQ(Playing(boat->FindChild("Body/Skeleton")->GetComponent<engine::SkeletonAnimation>()), "drive");
    // He sets off exactly 3 s after the boat: Idle after 179 frames, following after the 180th.
    runtime->StepFrames(3 * 60 - 1);
    EXPECT_EQ(boss.state(), BossCharacterController::State::Idle);
    runtime->StepFrames(1);
    EXPECT_EQ(boss.state(), BossCharacterController::State::FollowingVehicle);
    Seconds(3.0);
    EXPECT_EQ(boss.object()->parent(), craft);
    EXPECT_EQ(Playing(boss.skeletonAnimation.Get()), "paddle-fast");
    EXPECT_GT(craft->transform.position().x, craftX);
    // By now 12 s have passed since the start, and the craft must rest at the off-screen marker,
    // not merely be on its way there.
    Seconds(6.0);
    EXPECT_NEAR(craft->transform.position().x, HouseObject("House/Vehicle_BoatOffScreen")->transform.position().x, 1e-3f);
    // Aboard, he no longer answers taps.
    boss.OnTouched();
    EXPECT_EQ(boss.state(), BossCharacterController::State::FollowingVehicle);
}

TEST_F(HouseVehiclesTest, ASecondBoardingDipWithinTheFirstIsIgnored) {
    auto& boat = *Vehicle("dock", "Boat")->GetComponent<HouseBoatController>();
    engine::Object* body = boat.container.Get();
    const float rest = body->transform.localPosition().y;
    boat.CharacterEnters();
    EXPECT_TRUE(boat.dipping());
    runtime->StepFrames(6);  // 0.1 s: at the bottom
    EXPECT_NEAR(body->transform.localPosition().y, rest - HouseBoatController::DIP_DEPTH, 1e-4f);
    boat.CharacterEnters();  // ignored: it would start a dip from down here
    // Six frames down and six up make one whole dip of 0.2 s. Had the second call counted, the
    // boat would still be dipping now or would have come to rest too low.
    runtime->StepFrames(6);
    EXPECT_NEAR(body->transform.localPosition().y, rest, 1e-4f);
    EXPECT_FALSE(boat.dipping());
    // With the first dip over, a new one is accepted and must end at the same height, so repeated
    // boardings do not let the boat sink bit by bit.
    boat.CharacterEnters();
    EXPECT_TRUE(boat.dipping());
    runtime->StepFrames(12);
    EXPECT_NEAR(body->transform.localPosition().y, rest, 1e-4f);
}

struct TruckStateCase {
    TruckSpineController::State state;
    const char* animation;
    bool loop;
};

TEST_F(HouseVehiclesTest, EveryTruckStatePlaysItsAnimation) {
    auto& spine = *Vehicle("garage", "Truck")->GetComponent<TruckSpineController>();
    engine::SkeletonAnimation* skeleton = spine.skeletonAnimation.Get();
    using S = TruckSpineController::State;
    // Only the three drive states loop. StopHard and StandDriver share one clip. Each state
    // replaces the one before at once, with no frame stepped and nothing left in the queue.
    for (const TruckStateCase& c : {TruckStateCase{S::DriveWithWheels, "drive-driver", true}, {S::DriveNormal, "drive-regular", true},
                                    {S::DriveFast, "drive-fast", true}, {S::IdleOpen, "stand-open", false}, {S::HopIn, "hop-in", false},
                                    {S::HopInBig, "hop-in-driver", false}, {S::StopHard, "stand-driver", false},
                                    {S::HopOff, "hop-off", false}, {S::HopOffBoss, "hop-off-boss", false},
                                    {S::StandDriver, "stand-driver", false}, {S::WaitDriver, "wait-driver", false}}) {
        SCOPED_TRACE(c.animation);
        spine.SetState(c.state);
        ASSERT_NE(skeleton->state().GetCurrent(0), nullptr);
        EXPECT_EQ(Playing(skeleton), c.animation);
        EXPECT_EQ(skeleton->state().GetCurrent(0)->loop(), c.loop);
        EXPECT_EQ(skeleton->state().QueuedCount(0), 0u);
    }
    // A new look puts it back to its setup pose with nothing playing, still mirrored.
    spine.SetSkin({});
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->flipX());
    // None starts from the track that the new skin emptied and must leave it empty.
    spine.SetState(S::None);
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
}

struct HeliStateCase {
    HeliSpineController::State state;
    const char* animation;
    bool loop;
    const char* then;  // "" for none
};

TEST_F(HouseVehiclesTest, EveryHelicopterStatePlaysItsAnimationAndWhatFollows) {
    auto& spine = *Vehicle("helipad", "Helicopter")->GetComponent<HeliSpineController>();
    engine::SkeletonAnimation* skeleton = spine.skeletonAnimation.Get();
    using S = HeliSpineController::State;
    for (const HeliStateCase& c : {HeliStateCase{S::Fly, "fly", true, ""}, {S::HopIn, "hop-in", false, ""},
                                   {S::HopInPilot, "hop-in-pilot", false, ""}, {S::Stand, "stand", false, ""},
                                   {S::StandPilot, "stand-pilot", false, ""}, {S::Start, "start", false, "fly"},
                                   {S::Land, "landing", false, "stand-pilot"}}) {
        SCOPED_TRACE(c.animation);
        spine.SetState(c.state);
        EXPECT_EQ(Playing(skeleton), c.animation);
        EXPECT_EQ(skeleton->state().GetCurrent(0)->loop(), c.loop);
        // The first character of "" is the terminator, which counts as false, so rows without a
        // follow-up expect an empty queue.
        EXPECT_EQ(skeleton->state().QueuedCount(0), *c.then ? 1u : 0u);
        if (*c.then) {
            // Waits out the clip's own length plus three frames, so the check does not depend on
            // how long the clip is.
            Seconds(skeleton->state().GetCurrent(0)->duration() + 0.05);
            EXPECT_EQ(Playing(skeleton), c.then);
            // A follow-up loops even where the same clip set directly does not: stand-pilot plays
            // once as StandPilot but repeats after landing.
            EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop());
        }
    }
}

}  // namespace
