/*
 * Supplies the sky names for EnumName from a table whose numbers must match SkyBackgroundId.
 */
#include "game/house/HouseTypes.h"

namespace {
const EnumEntry SKY_ENTRIES[] = {
    {0, "None"},
    {1, "Blue"},
    {2, "Yellow"},
    {3, "Pink"},
};
}  // namespace

const EnumInfo& EnumInfoOf(SkyBackgroundId) {
    static const EnumInfo info{"SkyBackgroundId", SKY_ENTRIES};
    return info;
}

std::string EnumName(SkyBackgroundId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
