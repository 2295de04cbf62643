#pragma once
// The size class of a hidden object and of the hiding places it fits.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class HiddenObjectSizeId : int32_t {
    None = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
};

const EnumInfo& EnumInfoOf(HiddenObjectSizeId);
std::string EnumName(HiddenObjectSizeId value);
