#pragma once
// Language-dependent choices of sounds.

#include <string_view>

#include "game/audio/AudioLocalizationId.h"

class AudioIdHelper {
public:
    // True for the languages whose players hear the European sirens: de, fr, it, nl, sv.
    static bool UseEuropeanSound(std::string_view languageId);
};

class AudioLocalizationIdHelper {
public:
    // The recording language for a two-letter code (exact, case-sensitive); None otherwise.
    static AudioLocalizationId ToAudioLocalizationId(std::string_view languageString);
};
