#pragma once
// The body shape of a character: it selects the skeleton.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define CHARACTER_TYPE_ID_VALUES(X) \
    X(None, 0) X(Male, 1) X(Female, 2) X(Big, 3) X(TallMale, 4) X(TallFemale, 5) X(Boss, 6)

RH_ENUM_DECLARE(CharacterTypeId, int32_t, CHARACTER_TYPE_ID_VALUES)
