/*
 * Expands the enum's definition macro over the header's own value list.
 */
#include "game/house/characters/CharacterTypeId.h"

RH_ENUM_DEFINE(CharacterTypeId, CHARACTER_TYPE_ID_VALUES)
