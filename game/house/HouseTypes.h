#pragma once
// Small enumerations of the house: the skies behind the building.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

// The sky behind the house; it changes from visit to visit.
enum class SkyBackgroundId : int32_t {
    None = 0,
    Blue = 1,
    Yellow = 2,
    Pink = 3,
};

const EnumInfo& EnumInfoOf(SkyBackgroundId);
std::string EnumName(SkyBackgroundId value);
