#pragma once
// The uniform variant of the staff (stored in the player state as its number).

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class CharacterUniformId : int32_t {
    None = 0,
    Uniform1 = 1,
    Uniform2 = 2,
    Uniform3 = 3,
};

const EnumInfo& EnumInfoOf(CharacterUniformId);
std::string EnumName(CharacterUniformId value);
