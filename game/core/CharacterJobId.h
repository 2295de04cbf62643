#pragma once
// The job of a staff character.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define CHARACTER_JOB_ID_VALUES(X)                    \
    X(None, 0) X(Doctor, 1) X(Nurse, 2) X(Surgeon, 3)

RH_ENUM_DECLARE(CharacterJobId, int32_t, CHARACTER_JOB_ID_VALUES)
