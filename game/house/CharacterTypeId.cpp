#include "game/house/CharacterTypeId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"}, {1, "Male"}, {2, "Female"}, {3, "Big"}, {4, "TallMale"}, {5, "TallFemale"}, {6, "Boss"},
};
}  // namespace

const EnumInfo& EnumInfoOf(CharacterTypeId) {
    static const EnumInfo info{"CharacterTypeId", ENTRIES};
    return info;
}

std::string EnumName(CharacterTypeId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
