// A mission destination's record starts without a type and with no options.
#include <gtest/gtest.h>

#include "game/core/MissionLocationData.h"

namespace {

TEST(MissionLocationDataTest, FreshRecordHasNoTypeAndNoOptions) {
    MissionLocationData location;
    EXPECT_TRUE(location.id.empty());
    EXPECT_EQ(location.type, MissionTypeId::None);
    EXPECT_TRUE(location.options.empty());
    location.type = MissionTypeId::Accident;  // the same type as a boat fire
    EXPECT_EQ(location.type, MissionTypeId::BoatFireFighting);
    EXPECT_EQ(EnumName(location.type), "Accident");
}

}  // namespace
