/*
 * Expands the header's list of jobs into the definitions behind its declaration.
 */
#include "game/core/CharacterJobId.h"

RH_ENUM_DEFINE(CharacterJobId, CHARACTER_JOB_ID_VALUES)
