/*
 * Defines the enum support for SkyBackgroundId from the header's list.
 */
#include "game/house/visit/HouseTypes.h"

RH_ENUM_DEFINE(SkyBackgroundId, SKY_BACKGROUND_ID_VALUES)
