#include "game/core/CharacterHelmetId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Default"},
    {2, "Bronze"},
    {3, "Silver"},
    {4, "Gold"},
};
}  // namespace

const EnumInfo& EnumInfoOf(CharacterHelmetId) {
    static const EnumInfo info{"CharacterHelmetId", ENTRIES};
    return info;
}

std::string EnumName(CharacterHelmetId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
