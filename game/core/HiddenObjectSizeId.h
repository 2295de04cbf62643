#pragma once
// The size class of a hidden object and of the hiding places it fits.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define HIDDEN_OBJECT_SIZE_ID_VALUES(X)             \
    X(None, 0) X(Small, 1) X(Medium, 2) X(Large, 3)

RH_ENUM_DECLARE(HiddenObjectSizeId, int32_t, HIDDEN_OBJECT_SIZE_ID_VALUES)
