#pragma once
// Device language codes and the loading of the text table "locale/localization".

#include <optional>
#include <string>

class Language;

namespace QuillmossUtils {

class LanguageHelper {
public:
    static constexpr const char* LOCALIZATION_FILE_NAME = "localization";
    // The largest text table read, and the deepest nesting in it (entries of texts nest 2 deep).
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 8;

    // The two-letter code of the device language ("sv"); "en" for traditional Chinese and
    // languages the platform does not recognise.
    static std::string Get2LetterISOCodeFromSystemLanguage();
    // The code for a platform language number (0 to 42).
    static std::string CodeForSystemLanguage(int number);
    // Loads the texts of the current language into `language` and raises its OnLanguageChanged.
    static void InitLanguageFiles(Language& language);
    // Sets up the language `isoLanguageCode` (none: the device language), falling back to "en".
    static void SetUpLocalization(Language& language, const std::optional<std::string>& isoLanguageCode);
};

}  // namespace QuillmossUtils
