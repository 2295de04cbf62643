/*
 * Chooses a language code and loads the texts for it. SetUpLocalization makes the code current
 * before it calls InitLanguageFiles, which takes the language to load from GetCurrent. The loader
 * fills a local table and injects it only when the whole file has been read, so a failure part way
 * changes no stored table and raises no signal.
 */
#include "game/language/LanguageHelper.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "game/language/Language.h"

namespace QuillmossUtils {

namespace {
// The game's code of each device language, by its number.
#define RH_GAME_CODE(name, value, locale, game) game,
// The macro drops `value`, so a language's position in SYSTEM_LANGUAGE_VALUES must equal its
// number for the lookup by index to be right.
const char* const CODES[] = {SYSTEM_LANGUAGE_VALUES(RH_GAME_CODE)};
#undef RH_GAME_CODE
}  // namespace

std::string LanguageHelper::CodeForSystemLanguage(int number) {
    if (number < 0 || number >= static_cast<int>(std::size(CODES))) return "en";
    return CODES[number];
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return CodeForSystemLanguage(static_cast<int>(engine::Platform::DeviceLanguage()));
}

void LanguageHelper::InitLanguageFiles(Language& language) {
    engine::TextAsset asset = engine::Resources::ReadText(std::string("locale/") + LOCALIZATION_FILE_NAME, MAX_FILE_BYTES);
    // An empty file name counts as a missing file. A file that was found but could not be read
    // properly carries a problem text instead, which is thrown below and logged as an error.
    if (asset.file.empty()) {
        engine::Log::Warning("[InitLanguageFiles] Failed to open localization file");
        return;
    }
    const std::string lang = language.GetCurrent();
    Language::TextMap table;
    try {
        if (!asset.problem.empty()) throw std::runtime_error(asset.problem);
        // Runs on the raw text ahead of the parser, so size and nesting are checked before a
        // document is built from it.
        engine::CheckJsonLimits(asset.text, {MAX_FILE_BYTES, MAX_DEPTH});
        auto json = nlohmann::json::parse(asset.text);
        if (!json.is_array()) throw std::runtime_error("the text table is not a JSON array");
        for (size_t index = 0; index < json.size(); ++index) {
            const auto& element = json[index];
            if (!element.is_object() || !element.contains("id") || !element["id"].is_string()) {
                std::string shown = element.dump();
                // A dump of 200 bytes is logged as its first 60 and " ...", 64 in all; one of up
                // to 64 is logged whole.
                if (shown.size() > 64) shown = shown.substr(0, 60) + " ...";
                engine::Log::Warning("[InitLanguageFiles] {0}: entry {1} has no text id, skipped: {2}", asset.file, index, shown);
                continue;
            }
            std::string id = element["id"].get<std::string>();
            std::string value;
            // English stands in only when the language's text is absent or not a string. For "sv",
            // an entry with just "en": "Hi" gives "Hi", but one with "sv": "" keeps the empty
            // text, which GetText later reports as not found.
            if (element.contains(lang) && element[lang].is_string()) value = element[lang].get<std::string>();
            else if (element.contains("en") && element["en"].is_string()) value = element["en"].get<std::string>();
            if (table.count(id)) engine::Log::Warning("[InitLanguageFiles] Replacing content for key={0}", id);
            // The last entry with a repeated id wins.
            table[id] = value;
        }
    } catch (const std::exception& e) {
        // A broken table leaves the tables loaded before, like a missing one.
        engine::Log::Error("[InitLanguageFiles] Failed to parse localization file {0}: {1}", asset.file, e.what());
        return;
    }
    // The table must be stored before the signal is raised, because listeners that fetch their
    // texts in response read it from `language`.
    language.InjectLanguage(lang, std::move(table));
    language.OnLanguageChanged.Raise();
}

void LanguageHelper::SetUpLocalization(Language& language, const std::optional<std::string>& isoLanguageCode) {
    std::string code = isoLanguageCode ? *isoLanguageCode : Get2LetterISOCodeFromSystemLanguage();
    // SetCurrent has the same fallback; applying it here as well makes the log name the code
    // really used, "en" for an unsupported "th".
    if (!Language::IsSupported(code)) code = Language::DEFAULT_LANGUAGE;
    engine::Log::Info("[SetUpLocalization] Setting up localization for id={0}", code);
    language.SetCurrent(code);
    InitLanguageFiles(language);
}

}  // namespace QuillmossUtils
