/*
 * Defines what the header declares for this enumeration, from the same value list.
 */
#include "game/core/CharacterDirection.h"

RH_ENUM_DEFINE(CharacterDirection, CHARACTER_DIRECTION_VALUES)
