#pragma once
// The staff characters.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class CharacterId : int32_t {
    None = 0,
    Abdul = 1,
    Achim = 2,
    Alex = 3,
    Amir = 4,
    Anton = 5,
    Berta = 6,
    Betty = 7,
    Bibi = 8,
    Britta = 9,
    Carlo = 10,
    Christa = 11,
    Doris = 12,
    David = 13,
    Dietmar = 14,
};

const EnumInfo& EnumInfoOf(CharacterId);
std::string EnumName(CharacterId value);
