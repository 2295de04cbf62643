#pragma once
// The helmet a staff member earns with the level of the room's collection.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define CHARACTER_HELMET_ID_VALUES(X)                             \
    X(None, 0) X(Default, 1) X(Bronze, 2) X(Silver, 3) X(Gold, 4)

RH_ENUM_DECLARE(CharacterHelmetId, int32_t, CHARACTER_HELMET_ID_VALUES)
