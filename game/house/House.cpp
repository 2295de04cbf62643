/*
 * Gives House::State its readable names by looking up the value's number in a table, whose numbers
 * must therefore match the enum in the header.
 */
#include "game/house/House.h"

namespace {
const EnumEntry STATE_ENTRIES[] = {
    {0, "None"},
    {1, "HiddenObject"},
    {2, "AlertAccepted"},
    {3, "ReadyForMissionLaunch"},
    {4, "TransitionToMission"},
    {5, "TransitionToHome"},
    {6, "TutorialNonInteractive"},
};
}  // namespace

const EnumInfo& EnumInfoOf(House::State) {
    static const EnumInfo info{"House.State", STATE_ENTRIES};
    return info;
}

std::string EnumName(House::State value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
