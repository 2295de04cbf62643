/*
 * Expands the header's list of characters into the definitions behind its declaration.
 */
#include "game/core/CharacterId.h"

RH_ENUM_DEFINE(CharacterId, CHARACTER_ID_VALUES)
