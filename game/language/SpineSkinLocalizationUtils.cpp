/*
 * Maps a language code to a uniform and a region by comparing strings; both share one list of
 * Asian codes, so a change to it affects both results.
 */
#include "game/language/SpineSkinLocalizationUtils.h"

namespace {
// Matches exact codes only: "zh" counts, "ZH" or "zh-TW" would not.
bool IsAsian(std::string_view language) { return language == "ja" || language == "th" || language == "zh" || language == "ko"; }
}  // namespace

CharacterUniformId SpineSkinLocalizationUtils::LanguageToUniform(std::string_view language) {
    if (IsAsian(language)) return CharacterUniformId::Uniform3;
    if (language == "sv" || language == "es") return CharacterUniformId::Uniform2;
    return CharacterUniformId::Uniform1;
}

LocalizationRegionId SpineSkinLocalizationUtils::LanguageToRegion(std::string_view language) {
    return IsAsian(language) ? LocalizationRegionId::Asia : LocalizationRegionId::World;
}
