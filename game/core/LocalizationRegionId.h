#pragma once
// The region whose looks the staff wear.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define LOCALIZATION_REGION_ID_VALUES(X) \
    X(World, 0) X(Asia, 1)

RH_ENUM_DECLARE(LocalizationRegionId, int32_t, LOCALIZATION_REGION_ID_VALUES)
