// A room's decorations read from layout data: every kind by its name, doors of one group closing
// each other, a toilet inside a door, and bad entries named by file and entry and skipped.
#include <gtest/gtest.h>

#include "DecorationsFixture.h"
#include "content/layout/SceneLayout.h"
#include "content/prefabs/DecorationLayout.h"
#include "game/house/decorations/DoorDecoration.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"

namespace {

using DecorationLayoutTest = DecorationsFixture;

const char* const LAYOUT = R"({"id": "dock", "decorations": [
  {"kind": "Door", "index": 1, "at": [1, 0], "picture": "house/decor/fridge_top", "group": "lockers", "audioOpen": "LockerDoorOpen"},
  {"kind": "Door", "index": 2, "at": [4, 0], "picture": "house/decor/fridge_bottom", "group": "lockers"},
  {"kind": "Door", "index": 3, "at": [7, 0]},
  {"kind": "Toilet", "insideDoor": 9, "at": [0, 0]},
  {"kind": "Toilet", "insideDoor": 2, "at": [0, -1]},
  {"kind": "Teapot", "at": [0, 0]},
  {"kind": "Light", "at": [-3, 4.1]},
  {"kind": "VehicleIdleTouch", "at": [-6, 0], "sounds": ["BoatDriveFast", "Honk"], "touchSize": [2, 2]},
  {"kind": "Driver", "driver": "Betty", "at": [0, -3]}
]})";

TEST_F(DecorationLayoutTest, BuildsEachKindByNameAndSkipsBadEntriesWithTheirPlace) {
    engine::Object* room = Named("Room_reception")->CreateChild("Room_dock");
    const content::SceneLayout layout = content::SceneLayout::Parse(LAYOUT, "data/scenes/Test.json");
    content::BuildRoomDecorations(*room, "dock", layout.Root());
    runtime->StepFrames(2);

    ASSERT_NE(Named("Door_dock_1"), nullptr);
    ASSERT_NE(Named("Door_dock_2"), nullptr);
    EXPECT_EQ(Named("Door_dock_3"), nullptr);
    EXPECT_TRUE(log.Contains("[SceneLayout] data/scenes/Test.json: decorations[2].picture: missing"));
    EXPECT_TRUE(log.Contains("[DecorationLayout] data/scenes/Test.json: decorations[3]: insideDoor: no door of that index listed before it"));
    EXPECT_TRUE(log.Contains("[DecorationLayout] data/scenes/Test.json: decorations[5]: kind: unknown kind 'Teapot'"));
    EXPECT_TRUE(log.Contains("[DecorationLayout] data/scenes/Test.json: decorations[7]: sounds: unknown name 'Honk'"));
    EXPECT_TRUE(log.Contains("[DecorationLayout] data/scenes/Test.json: decorations[8]: driver: Achim or Abdul"));
    EXPECT_EQ(Named("Driver_Truck")->parent()->name, "Room_garage") << "no second driver";

    // The group: opening one closes the other, with the sound the entry names.
    TapObject("Door_dock_1");
    EXPECT_TRUE(log.Contains("Requested to play LockerDoorOpen"));
    TapObject("Door_dock_2");
    EXPECT_FALSE(Get<DoorDecoration>("Door_dock_1").isOpen());
    EXPECT_TRUE(Get<DoorDecoration>("Door_dock_2").isOpen());
    // The toilet stands behind door 2 and shows once it is open.
    ASSERT_NE(Named("Toilet_dock"), nullptr);
    EXPECT_EQ(Named("Toilet_dock")->parent()->parent(), Named("Door_dock_2"));

    ASSERT_NE(Named("Light_dock"), nullptr);
    auto& vehicle = Get<VehicleIdleTouchDecoration>("VehicleIdleTouch_dock");
    ASSERT_EQ(vehicle.sounds.size(), 1u);
    EXPECT_EQ(vehicle.sounds[0], AudioId::BoatDriveFast);
}

}  // namespace
