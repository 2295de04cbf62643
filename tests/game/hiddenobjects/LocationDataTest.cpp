// A hiding place's record starts without a size or room, so an unplaced place takes no object.
#include <gtest/gtest.h>

#include "game/hiddenobjects/items/LocationData.h"

namespace {

TEST(LocationDataTest, FreshRecordHasNoSizeAndNoRoom) {
    const LocationData place;
    EXPECT_EQ(place.id, 0);
    EXPECT_EQ(EnumName(place.size), "None");
    EXPECT_TRUE(place.roomId.empty());
    const LocationData kitchenShelf{7, HiddenObjectSizeId::Medium, "kitchen"};
    EXPECT_EQ(EnumName(kitchenShelf.size), "Medium");
    EXPECT_EQ(kitchenShelf.roomId, "kitchen");
}

}  // namespace
