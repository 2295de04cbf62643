/*
 * Keeps one text table per language code and answers lookups from the table of currentLanguage
 * alone. Choosing a language and storing its table are separate steps: after SetCurrent to a
 * language without a table, GetText yields "" until InjectLanguage supplies one. Nothing here
 * raises OnLanguageChanged; that is left to the code that loads the table.
 */
#include "game/language/Language.h"

#include <algorithm>

#include "engine/core/Log.h"

const std::vector<std::string> Language::supportedLanguages = {"en", "de", "es", "fr", "it", "nl", "pt", "sv", "tr", "zh", "ru", "ja", "ko"};

bool Language::IsSupported(std::string_view locale) {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), locale) != supportedLanguages.end();
}

const std::string& Language::SetCurrent(std::string_view locale) {
    currentLanguage = IsSupported(locale) ? std::string(locale) : std::string(DEFAULT_LANGUAGE);
    return currentLanguage;
}

std::string Language::GetText(std::string_view key, const Replacements* replacements) const {
    if (key.empty()) return {};
    auto table = _languageKeys.find(currentLanguage);
    if (table != _languageKeys.end()) {
        auto it = table->second.find(key);
        if (it != table->second.end() && !it->second.empty()) {
            std::string text = it->second;
            if (replacements) {
                // Replacements run in list order on the text as changed so far, so a later name is
                // also replaced inside an earlier value.
                for (auto& [name, value] : *replacements) {
                    std::string placeholder = "${" + name + "}";
                    // The search goes on behind the inserted value, so a value that holds its own
                    // placeholder cannot loop: "${n}" with n = "a${n}" is replaced once, and the
                    // next search starts at 5, the end of the text.
                    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
                        text.replace(at, placeholder.size(), value);
                }
            }
            return text;
        }
    }
    engine::Log::Warning("[Language::GetText] Key not Found: Language key: \"{0}\" not found (language {1})", key, currentLanguage);
    return {};
}

void Language::InjectLanguage(const std::string& language, TextMap values) { _languageKeys[language] = std::move(values); }

const Language::TextMap& Language::GetTextMap(std::string_view language) const {
    // Static, so that the reference returned for a language without a table stays valid after the
    // call.
    static const TextMap empty;
    auto it = _languageKeys.find(language);
    return it == _languageKeys.end() ? empty : it->second;
}

bool Language::HasTextMap(std::string_view language) const { return _languageKeys.find(language) != _languageKeys.end(); }

void Language::Reset() {
    _languageKeys.clear();
    currentLanguage = DEFAULT_LANGUAGE;
}
