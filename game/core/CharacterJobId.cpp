#include "game/core/CharacterJobId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Doctor"},
    {2, "Nurse"},
    {3, "Surgeon"},
};
}  // namespace

const EnumInfo& EnumInfoOf(CharacterJobId) {
    static const EnumInfo info{"CharacterJobId", ENTRIES};
    return info;
}

std::string EnumName(CharacterJobId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
