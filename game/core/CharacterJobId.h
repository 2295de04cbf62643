#pragma once
// The job of a staff character.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class CharacterJobId : int32_t {
    None = 0,
    Doctor = 1,
    Nurse = 2,
    Surgeon = 3,
};

const EnumInfo& EnumInfoOf(CharacterJobId);
std::string EnumName(CharacterJobId value);
