#pragma once
// The kind of action at a mission location; Accident and BoatFireFighting are the same type.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class MissionTypeId : int32_t {
    None = 0,
    ExtinguishFire = 1,
    RescueCat = 2,
    HeliFireFighting = 3,
    HeliFireFightingTree = 4,
    BoatFireFighting = 5,
    Accident = 5,
};

const EnumInfo& EnumInfoOf(MissionTypeId);
std::string EnumName(MissionTypeId value);
