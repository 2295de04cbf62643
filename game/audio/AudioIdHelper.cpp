/*
 * Maps language codes to sound choices by exact comparison, so "de" matches while "DE" or "de-AT"
 * does not.
 */
#include "game/audio/AudioIdHelper.h"

#include <array>
#include <utility>

bool AudioIdHelper::UseEuropeanSound(std::string_view languageId) {
    return languageId == "de" || languageId == "fr" || languageId == "it" || languageId == "nl" || languageId == "sv";
}

AudioLocalizationId AudioLocalizationIdHelper::ToAudioLocalizationId(std::string_view languageString) {
    using L = AudioLocalizationId;
    // The size is written out, so a new language needs a new row and a size of 14; without that
    // the extra row does not compile.
    static constexpr std::array<std::pair<std::string_view, L>, 13> TABLE{{
        {"en", L::English}, {"de", L::German}, {"es", L::Spanish}, {"fr", L::French}, {"it", L::Italian},
        {"nl", L::Dutch}, {"pt", L::Portugese}, {"sv", L::Swedish}, {"tr", L::Turkish}, {"zh", L::Chinese},
        {"ru", L::Russian}, {"ja", L::Japanese}, {"ko", L::Korean},
    }};
    for (auto& [code, id] : TABLE)
        if (code == languageString) return id;
    return L::None;
}
