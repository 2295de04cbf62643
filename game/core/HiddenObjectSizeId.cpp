#include "game/core/HiddenObjectSizeId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Small"},
    {2, "Medium"},
    {3, "Large"},
};
}  // namespace

const EnumInfo& EnumInfoOf(HiddenObjectSizeId) {
    static const EnumInfo info{"HiddenObjectSizeId", ENTRIES};
    return info;
}

std::string EnumName(HiddenObjectSizeId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
