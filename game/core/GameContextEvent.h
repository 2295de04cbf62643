#pragma once
// The key of the context's own start-up binding.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define GAME_CONTEXT_EVENT_VALUES(X) \
    X(INIT, 0)

RH_ENUM_DECLARE(GameContextEvent, int32_t, GAME_CONTEXT_EVENT_VALUES)
