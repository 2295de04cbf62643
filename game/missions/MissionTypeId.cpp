/*
 * Gives MissionTypeId its text names from one static table, where 5 appears twice because
 * BoatFireFighting and Accident share that value.
 */
#include "game/missions/MissionTypeId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "ExtinguishFire"},
    {2, "RescueCat"},
    {3, "HeliFireFighting"},
    {4, "HeliFireFightingTree"},
    {5, "BoatFireFighting"},
    {5, "Accident"},
};
}  // namespace

const EnumInfo& EnumInfoOf(MissionTypeId) {
    static const EnumInfo info{"MissionTypeId", ENTRIES};
    return info;
}

std::string EnumName(MissionTypeId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
