#include "game/audio/AudioLocalizationId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "English"},
    {2, "German"},
    {3, "Spanish"},
    {4, "French"},
    {5, "Italian"},
    {6, "Dutch"},
    {7, "Portugese"},
    {8, "Swedish"},
    {9, "Turkish"},
    {10, "Chinese"},
    {11, "Russian"},
    {12, "Japanese"},
    {13, "Korean"},
};
}  // namespace

const EnumInfo& EnumInfoOf(AudioLocalizationId) {
    static const EnumInfo info{"AudioLocalizationId", ENTRIES};
    return info;
}

std::string EnumName(AudioLocalizationId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
