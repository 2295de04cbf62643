/*
 * Turns the header's value list into the definitions behind CharacterTypeId.
 */
#include "game/house/CharacterTypeId.h"

RH_ENUM_DEFINE(CharacterTypeId, CHARACTER_TYPE_ID_VALUES)
