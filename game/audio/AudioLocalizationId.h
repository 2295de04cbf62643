#pragma once
// The language of a recorded sound; None for sounds that do not depend on the language.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class AudioLocalizationId : int32_t {
    None = 0,
    English = 1,
    German = 2,
    Spanish = 3,
    French = 4,
    Italian = 5,
    Dutch = 6,
    Portugese = 7,
    Swedish = 8,
    Turkish = 9,
    Chinese = 10,
    Russian = 11,
    Japanese = 12,
    Korean = 13,
};

const EnumInfo& EnumInfoOf(AudioLocalizationId);
std::string EnumName(AudioLocalizationId value);
