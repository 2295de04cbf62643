#pragma once
// Small enumerations of the house: the skies behind the building.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

// The sky behind the house; it changes from visit to visit.
#define SKY_BACKGROUND_ID_VALUES(X) X(None, 0) X(Blue, 1) X(Yellow, 2) X(Pink, 3)

RH_ENUM_DECLARE(SkyBackgroundId, int32_t, SKY_BACKGROUND_ID_VALUES)
