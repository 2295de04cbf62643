#pragma once
// CharacterDirection: the facing of a staff character (the drawings face left; Right mirrors
// them). CharacterSpineController names it as its nested Direction
// (`using Direction = CharacterDirection;`), so both spellings are the same type.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define CHARACTER_DIRECTION_VALUES(X) X(Left, 0) X(Right, 1)

RH_ENUM_DECLARE(CharacterDirection, int32_t, CHARACTER_DIRECTION_VALUES)
