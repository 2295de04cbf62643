/*
 * Expands the header's list of helmets into the definitions behind its declaration.
 */
#include "game/core/CharacterHelmetId.h"

RH_ENUM_DEFINE(CharacterHelmetId, CHARACTER_HELMET_ID_VALUES)
