#pragma once
// The body shape of a character: it selects the skeleton.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class CharacterTypeId : int32_t {
    None = 0,
    Male = 1,
    Female = 2,
    Big = 3,
    TallMale = 4,
    TallFemale = 5,
    Boss = 6,
};

const EnumInfo& EnumInfoOf(CharacterTypeId);
std::string EnumName(CharacterTypeId value);
