#include "game/core/MissionVehicleId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Truck"},
    {2, "Helicopter"},
    {3, "Boat"},
};
}  // namespace

const EnumInfo& EnumInfoOf(MissionVehicleId) {
    static const EnumInfo info{"MissionVehicleId", ENTRIES};
    return info;
}

std::string EnumName(MissionVehicleId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
