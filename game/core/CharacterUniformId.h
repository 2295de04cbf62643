#pragma once
// The uniform variant of the staff (stored in the player state as its number).

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define CHARACTER_UNIFORM_ID_VALUES(X)                      \
    X(None, 0) X(Uniform1, 1) X(Uniform2, 2) X(Uniform3, 3)

RH_ENUM_DECLARE(CharacterUniformId, int32_t, CHARACTER_UNIFORM_ID_VALUES)
