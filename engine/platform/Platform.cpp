/*
 * Connects the game with the system around it: the data folder, the user's language, links opened
 * outside and the request to quit. The state lies in file-level variables without a lock, shared
 * by the static methods. Init settles the folder and then opens the preferences in it. A language
 * code comes from the override or from SDL and is turned into an enum value by LanguageFromLocale.
 * A link must pass IsOpenableLink, is rewritten by DesktopLink and is then either recorded or
 * given to SDL.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace engine {

namespace {
std::string g_dataFolder;
std::string g_languageOverride;
bool g_recordLinks = false;
std::vector<std::string> g_links;
bool g_quit = false;
int g_targetFrameRate = -1;
}  // namespace

void Platform::Init(const std::string& dataFolder) {
    g_dataFolder = dataFolder;
    if (g_dataFolder.empty()) {
        // SDL allocates the returned path, so it is copied and then released with SDL_free.
        if (char* p = SDL_GetPrefPath("Quillmoss", "RescueHospital")) {
            g_dataFolder = p;
            SDL_free(p);
        } else {
            g_dataFolder = (std::filesystem::temp_directory_path() / "rescue-hospital").string();
            Log::Warning("[Platform::Init] No per-user folder available; using {0}", g_dataFolder);
        }
    }
    while (g_dataFolder.size() > 1 && g_dataFolder.back() == '/') g_dataFolder.pop_back();
    Preferences::Shared().Open(g_dataFolder);
}

const std::string& Platform::DataFolder() { return g_dataFolder; }

void Platform::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1; }
int Platform::TargetFrameRate() { return g_targetFrameRate; }

void Platform::SetLanguageOverride(const std::string& code) { g_languageOverride = code; }

RH_ENUM_DEFINE_NAMED(Platform::SystemLanguage, "Platform.SystemLanguage", SYSTEM_LANGUAGE_VALUES)

Platform::SystemLanguage Platform::LanguageFromLocale(const std::string& code) {
    std::string c;
    // "pt_BR" and "pt-br" both become "pt-br", split below into "pt" and "br". The cast to
    // unsigned char is needed because tolower is undefined for most negative values.
    for (char ch : code) c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string lang = c.substr(0, c.find('-'));
    std::string rest = c.find('-') == std::string::npos ? "" : c.substr(c.find('-') + 1);
    using L = SystemLanguage;
    if (lang == "zh") {
        if (rest.empty()) return L::Chinese;
        // The script may stand anywhere in the rest, but a region must be all of it: "zh-Hant-HK"
        // and "zh-TW" are traditional, while "zh-Hans-HK" leaves "hans-hk" and falls through to
        // simplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo") return L::ChineseTraditional;
        return L::ChineseSimplified;
    }
    static const std::map<std::string, L> table = [] {
        std::map<std::string, L> codes{
#define RH_LOCALE_ENTRY(name, value, locale, game) {locale, L::name},
            SYSTEM_LANGUAGE_VALUES(RH_LOCALE_ENTRY)
#undef RH_LOCALE_ENTRY
        };
        codes.erase("");
        // Older and regional codes of the same languages.
        for (auto [alias, language] : {std::pair{"iw", L::Hebrew}, {"in", L::Indonesian}, {"nb", L::Norwegian}, {"nn", L::Norwegian},
                                       {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}})
            codes.emplace(alias, language);
        return codes;
    }();
    auto it = table.find(lang);
    return it == table.end() ? L::Unknown : it->second;
}

Platform::SystemLanguage Platform::DeviceLanguage() {
    // An override that is not recognised gives Unknown; the device is not asked then.
    if (!g_languageOverride.empty()) return LanguageFromLocale(g_languageOverride);
    SystemLanguage result = SystemLanguage::Unknown;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first, most preferred locale counts. `country` may be null, and then the
        // language stands alone. The list and its strings are one allocation, released by the
        // single SDL_free below.
        if (locales[0].language) {
            std::string code = locales[0].language;
            if (locales[0].country) code += std::string("-") + locales[0].country;
            result = LanguageFromLocale(code);
        }
        SDL_free(locales);
    }
    return result;
}

std::string Platform::DesktopLink(const std::string& url) {
    static const std::string MARKET_DETAILS = "market://details?id=";
    if (url.rfind(MARKET_DETAILS, 0) == 0) return STORE_WEB_PAGE + url.substr(MARKET_DETAILS.size());
    return url;
}

bool Platform::IsOpenableLink(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    // The scheme is lowered before the comparison, so "HTTPS:" is looked up as "https".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* allowed : OPENABLE_SCHEMES)
        if (scheme == allowed) {
            // A link is one line of text: anything below a blank could reach the opener as a second argument.
            return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
        }
    return false;
}

bool Platform::OpenURL(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Warning("[Platform::OpenURL] Refused link {0}: only https, http, market and mailto links are opened", url);
        return false;
    }
    std::string target = DesktopLink(url);
    Log::Info("[Platform::OpenURL] {0}", target);
    if (g_recordLinks) {
        // Keeps the link as DesktopLink left it and reports success without starting anything.
        g_links.push_back(target);
        return true;
    }
    if (SDL_OpenURL(target.c_str()) != 0) {
        Log::Warning("[Platform::OpenURL] Could not open {0}: {1}", target, SDL_GetError());
        return false;
    }
    return true;
}

void Platform::SetRecordLinks(bool record) {
    g_recordLinks = record;
    // Cleared on switching off too, so OpenedLinks has to be read before that.
    g_links.clear();
}

const std::vector<std::string>& Platform::OpenedLinks() { return g_links; }

// Only raises a flag, which stays up until ResetQuit; whoever polls QuitRequested has to act on
// it.
void Platform::Quit() { g_quit = true; }
bool Platform::QuitRequested() { return g_quit; }
void Platform::ResetQuit() { g_quit = false; }

}  // namespace engine
