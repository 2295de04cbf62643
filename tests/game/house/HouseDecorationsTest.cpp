// The decorations placed in the house's rooms answer taps once the room is zoomed in: the room's
// own touch area lies behind its content.

#include "HouseFixture.h"
#include "game/house/decorations/DoorDecoration.h"
#include "game/house/decorations/LiftingRampDecoration.h"

TEST_F(HouseFixture, TapsInAZoomedRoomReachItsDecorationsNotTheRoom) {
    EnterHouse();
    // A failed ASSERT inside EnterHouse() returns only from that helper, so the test has to stop
    // itself before it uses a house that did not load.
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_garage");
    // Lets the zoom finish. TapCollider works out its screen point once, for both press and
    // release, so the camera should be still by then.
    Seconds(1.3);
    ASSERT_EQ(CurrentRoom(), "garage");
    auto* ramp = HouseObject("House/Floors/garage/Content/LiftingRampBase_garage/LiftingRamp_garage")->GetComponent<LiftingRampDecoration>();
    for (int touch = 1; touch <= 5; ++touch) {
        // All five taps must reach the ramp: if one went to the room instead, the ramp would still
        // be whole after the loop.
        EXPECT_FALSE(ramp->broken()) << "before touch " << touch;
        TapCollider("LiftingRamp_garage");
        Seconds(1.0);
    }
    EXPECT_TRUE(ramp->broken());
    EXPECT_EQ(CurrentRoom(), "garage");
    EXPECT_EQ(controller().state(), CameraState::ZoomedIn);
}

TEST_F(HouseFixture, EveryRoomOfTheHouseHasItsDecorations) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    const char* expected[] = {"House/Floors/reception/Content/Boss", "House/Floors/garage/Content/Driver_Truck",
                              "House/Floors/helipad/Content/Driver_Helicopter", "House/Floors/kitchen/Content/Door_kitchen_1",
                              "House/Floors/ward/Content/Door_ward_1", "House/Floors/kitchen/Content/Mouse_kitchen"};
    for (const char* path : expected) EXPECT_NE(HouseObject(path), nullptr) << path;
    // Rejected layout entries are logged under this tag, so its absence means that none was
    // skipped while the rooms were built.
    EXPECT_FALSE(log.Contains("[DecorationLayout]"));
}
