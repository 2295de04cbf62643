/*
 * Expands the header's list of uniforms into the definitions behind its declaration.
 */
#include "game/core/CharacterUniformId.h"

RH_ENUM_DEFINE(CharacterUniformId, CHARACTER_UNIFORM_ID_VALUES)
