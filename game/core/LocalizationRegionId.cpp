/*
 * Defines the name table of LocalizationRegionId from its value list.
 */
#include "game/core/LocalizationRegionId.h"

RH_ENUM_DEFINE(LocalizationRegionId, LOCALIZATION_REGION_ID_VALUES)
