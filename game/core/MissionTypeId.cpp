/*
 * Hands the header's value list to RH_ENUM_DEFINE, so declaration and definition cannot drift
 * apart.
 */
#include "game/core/MissionTypeId.h"

RH_ENUM_DEFINE(MissionTypeId, MISSION_TYPE_ID_VALUES)
