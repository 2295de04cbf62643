#pragma once
// The language of a recorded sound; None for sounds that do not depend on the language.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define AUDIO_LOCALIZATION_ID_VALUES(X) \
    X(None, 0)                          \
    X(English, 1)                       \
    X(German, 2)                        \
    X(Spanish, 3)                       \
    X(French, 4)                        \
    X(Italian, 5)                       \
    X(Dutch, 6)                         \
    X(Portugese, 7)                     \
    X(Swedish, 8)                       \
    X(Turkish, 9)                       \
    X(Chinese, 10)                      \
    X(Russian, 11)                      \
    X(Japanese, 12)                     \
    X(Korean, 13)

RH_ENUM_DECLARE(AudioLocalizationId, int32_t, AUDIO_LOCALIZATION_ID_VALUES)
