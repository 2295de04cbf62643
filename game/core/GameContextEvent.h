#pragma once
// The key of the context's own start-up binding.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class GameContextEvent : int32_t {
    INIT = 0,
};

const EnumInfo& EnumInfoOf(GameContextEvent);
std::string EnumName(GameContextEvent value);
