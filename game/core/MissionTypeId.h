#pragma once
// The kind of action at a mission location; Accident and BoatFireFighting are the same type,
// printed as Accident (the only kind of 5 a scene has).

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define MISSION_TYPE_ID_VALUES(X)                                          \
    X(None, 0) X(ExtinguishFire, 1) X(RescueCat, 2) X(HeliFireFighting, 3) \
    X(HeliFireFightingTree, 4) X(Accident, 5) X(BoatFireFighting, 5)

RH_ENUM_DECLARE(MissionTypeId, int32_t, MISSION_TYPE_ID_VALUES)
