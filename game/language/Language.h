#pragma once
// Language: the language in use, the supported languages and the loaded text tables. One
// instance per context, bound by the language subsystem; components that are not views reach it
// with mvc::FindInContext<Language>().

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

class Language {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";
    using TextMap = std::map<std::string, std::string, std::less<>>;
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    // The 13 languages of the game, in the settings' order.
    static const std::vector<std::string> supportedLanguages;
    // Raised after a text table has been loaded.
    engine::Signal<> OnLanguageChanged;

    const std::string& GetCurrent() const { return currentLanguage; }
    // Sets the current language to `locale` when supported, else to "en"; returns what was set.
    // Does not load texts.
    const std::string& SetCurrent(std::string_view locale);
    static bool IsSupported(std::string_view locale);

    // The text of `key` in the current language with each "${name}" replaced by its value;
    // a missing or empty text logs the key and yields "".
    std::string GetText(std::string_view key, const Replacements* replacements = nullptr) const;
    // Stores or replaces the text table of `language`.
    void InjectLanguage(const std::string& language, TextMap values);
    // The stored table of `language` (empty when not loaded).
    const TextMap& GetTextMap(std::string_view language) const;
    bool HasTextMap(std::string_view language) const;
    // Forgets every loaded table and goes back to "en" (tests).
    void Reset();

    std::string currentLanguage = DEFAULT_LANGUAGE;

private:
    std::map<std::string, TextMap, std::less<>> _languageKeys;
};
