#pragma once
// Platform services: the app's data folder, the device language, opening a link and quitting.
// Tests record links instead of opening them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

// Device languages, in the platform's numbering: X(name, number, locale code, the game's code).
// The locale code is what LanguageFromLocale reads (Chinese is told apart by its region or script
// first); the game's code is the one its text tables use, English where it has none.
#define SYSTEM_LANGUAGE_VALUES(X) \
    X(Afrikaans, 0, "af", "af") \
    X(Arabic, 1, "ar", "ar") \
    X(Basque, 2, "eu", "eu") \
    X(Belarusian, 3, "be", "by") \
    X(Bulgarian, 4, "bg", "bg") \
    X(Catalan, 5, "ca", "ca") \
    X(Chinese, 6, "", "zh") \
    X(Czech, 7, "cs", "cs") \
    X(Danish, 8, "da", "da") \
    X(Dutch, 9, "nl", "nl") \
    X(English, 10, "en", "en") \
    X(Estonian, 11, "et", "et") \
    X(Faroese, 12, "fo", "fo") \
    X(Finnish, 13, "fi", "fi") \
    X(French, 14, "fr", "fr") \
    X(German, 15, "de", "de") \
    X(Greek, 16, "el", "el") \
    X(Hebrew, 17, "he", "iw") \
    X(Hungarian, 18, "hu", "hu") \
    X(Icelandic, 19, "is", "is") \
    X(Indonesian, 20, "id", "in") \
    X(Italian, 21, "it", "it") \
    X(Japanese, 22, "ja", "ja") \
    X(Korean, 23, "ko", "ko") \
    X(Latvian, 24, "lv", "lv") \
    X(Lithuanian, 25, "lt", "lt") \
    X(Norwegian, 26, "no", "no") \
    X(Polish, 27, "pl", "pl") \
    X(Portuguese, 28, "pt", "pt") \
    X(Romanian, 29, "ro", "ro") \
    X(Russian, 30, "ru", "ru") \
    X(SerboCroatian, 31, "sh", "sh") \
    X(Slovak, 32, "sk", "sk") \
    X(Slovenian, 33, "sl", "sl") \
    X(Spanish, 34, "es", "es") \
    X(Swedish, 35, "sv", "sv") \
    X(Thai, 36, "th", "th") \
    X(Turkish, 37, "tr", "tr") \
    X(Ukrainian, 38, "uk", "uk") \
    X(Vietnamese, 39, "vi", "vi") \
    X(ChineseSimplified, 40, "", "zh") \
    X(ChineseTraditional, 41, "", "en") \
    X(Unknown, 42, "", "en")

namespace engine {

class Platform {
public:
    // Device language numbers, in the platform's order (SYSTEM_LANGUAGE_VALUES).
    enum class SystemLanguage : int32_t { SYSTEM_LANGUAGE_VALUES(RH_ENUM_VALUE) };

    // Sets the data folder (empty: SDL's per-user folder) and opens the preferences in it.
    static void Init(const std::string& dataFolder);
    static const std::string& DataFolder();

    // The device language: the --lang override when set, else SDL's first preferred locale.
    static SystemLanguage DeviceLanguage();
    // Overrides the device language with a locale code ("sv", "zh-TW", "pt_BR"); empty clears it.
    static void SetLanguageOverride(const std::string& code);
    // Maps a locale code to the platform's language number.
    static SystemLanguage LanguageFromLocale(const std::string& code);

    // The link schemes OpenURL opens; any other link is refused with a warning.
    static constexpr const char* OPENABLE_SCHEMES[] = {"https", "http", "market", "mailto"};
    // The store's web page for an app id: where a "market://details?id=" link goes on the desktop.
    static constexpr const char* STORE_WEB_PAGE = "https://play.google.com/store/apps/details?id=";

    // Opens a link in the system browser, or only records it when links are recorded (headless
    // runs and tests). A link of another scheme, or with blanks or control characters, is
    // refused with a warning: false. A "market://details?id=" link opens the store's web page.
    static bool OpenURL(const std::string& url);
    // True for a link OpenURL opens.
    static bool IsOpenableLink(const std::string& url);
    // The link as the desktop opens it: store links of the device become the store's web page.
    static std::string DesktopLink(const std::string& url);
    static void SetRecordLinks(bool record);
    static const std::vector<std::string>& OpenedLinks();

    // The frame rate the game asks for (frames per second); -1 (the default) leaves it to the
    // runner. The windowed runner paces its frames by it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Asks the app to quit; the driver ends the run at the end of the frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

RH_ENUM_FUNCTIONS(Platform::SystemLanguage)

}  // namespace engine
