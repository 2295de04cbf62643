#include "game/core/LocalizationRegionId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "World"},
    {1, "Asia"},
};
}  // namespace

const EnumInfo& EnumInfoOf(LocalizationRegionId) {
    static const EnumInfo info{"LocalizationRegionId", ENTRIES};
    return info;
}

std::string EnumName(LocalizationRegionId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
