#pragma once
// The helmet a staff member earns with the level of the room's collection.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class CharacterHelmetId : int32_t {
    None = 0,
    Default = 1,
    Bronze = 2,
    Silver = 3,
    Gold = 4,
};

const EnumInfo& EnumInfoOf(CharacterHelmetId);
std::string EnumName(CharacterHelmetId value);
