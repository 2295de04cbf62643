#pragma once
// The region whose looks the staff wear.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class LocalizationRegionId : int32_t {
    World = 0,
    Asia = 1,
};

const EnumInfo& EnumInfoOf(LocalizationRegionId);
std::string EnumName(LocalizationRegionId value);
