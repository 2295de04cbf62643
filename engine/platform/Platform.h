#pragma once
// Platform services: the app's data folder, the device language, opening a link and quitting.
// Tests record links instead of opening them.

#include <string>
#include <vector>

namespace engine {

class Platform {
public:
    // Device language numbers, in the platform's order.
    enum class SystemLanguage {
        Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
        Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
        Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
        Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
    };

    // Sets the data folder (empty: SDL's per-user folder) and opens the preferences in it.
    static void Init(const std::string& dataFolder);
    static const std::string& DataFolder();

    // The device language: the --lang override when set, else SDL's first preferred locale.
    static SystemLanguage DeviceLanguage();
    // Overrides the device language with a locale code ("sv", "zh-TW", "pt_BR"); empty clears it.
    static void SetLanguageOverride(const std::string& code);
    // Maps a locale code to the platform's language number.
    static SystemLanguage LanguageFromLocale(const std::string& code);

    // Opens a link in the system browser, or only records it when links are recorded (tests).
    static void OpenURL(const std::string& url);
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

}  // namespace engine
