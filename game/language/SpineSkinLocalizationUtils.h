#pragma once
// Which uniform variant and regional look the staff wear for a language.

#include <string_view>

#include "game/core/CharacterUniformId.h"
#include "game/core/LocalizationRegionId.h"

class SpineSkinLocalizationUtils {
public:
    // "ja", "th", "zh", "ko": Uniform3; "sv", "es": Uniform2; any other: Uniform1.
    static CharacterUniformId LanguageToUniform(std::string_view language);
    // "ja", "th", "zh", "ko": Asia; any other: World.
    static LocalizationRegionId LanguageToRegion(std::string_view language);
};
