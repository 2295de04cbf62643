/*
 * Defines the named enum support for the phases of a visit.
 */
#include "game/house/visit/House.h"

RH_ENUM_DEFINE_NAMED(House::State, "House.State", HOUSE_STATE_VALUES)
