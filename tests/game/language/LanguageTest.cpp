// Languages: the supported list and fallback, text lookup with replacements, loading the text
// table with its fallbacks and warnings, and the device language codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"

namespace fs = std::filesystem;
using QuillmossUtils::LanguageHelper;

namespace {

// A data folder of its own with a given text table; restores the shipped one afterwards.
struct LanguageTest : ::testing::Test {
    // Read while the fixture is built, before a test can call UseTable, so TearDown has the real
    // root to go back to.
    std::string shipped = engine::Resources::DataRoot();
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("rh-lang-" + std::to_string(::getpid()));
    Language language;
    int changes = 0;
    // Declared after `language` and `changes` because members are built in this order and the
    // subscription uses both; it is also destroyed before them.
    engine::Connection counting = language.OnLanguageChanged.Connect([this] { ++changes; });
    void TearDown() override {
        engine::Resources::SetDataRoot(shipped);
        // Harmless for tests that never made the folder: remove_all on a missing path just removes
        // nothing.
        fs::remove_all(root);
    }
    void UseTable(const std::string& json) {
        fs::create_directories(root / "locale");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the data root points to it. A table from an earlier call is
        // overwritten.
        std::ofstream(root / "locale" / "localization.json") << json;
        engine::Resources::SetDataRoot(root.string());
    }
};

// SetCurrent returns the code it really set. Codes are matched exactly, case included, so "SV"
// ends up as "en" while "sv" is kept.
TEST_F(LanguageTest, SetCurrentFallsBackToEnglishForUnsupportedCodes) {
    struct Case { const char* asked; const char* set; };
    const Case cases[] = {{"sv", "sv"}, {"ko", "ko"}, {"th", "en"}, {"SV", "en"}, {"", "en"}, {"zh", "zh"}};
    for (const Case& c : cases) EXPECT_EQ(language.SetCurrent(c.asked), c.set) << c.asked;
    EXPECT_EQ(Language::supportedLanguages.size(), 13u);
}

TEST_F(LanguageTest, TableFallsBackToEnglishAndMissingTextsAreLogged) {
    UseTable(R"([
        {"id": "hello", "en": "Hello", "sv": "Hej"},
        {"id": "only_en", "en": "English only"},
        {"id": "none", "de": "Nur Deutsch"},
        {"id": "named", "en": "Hi ${name}, ${name}! ${other}"},
        {"id": "hello", "en": "Hello again", "sv": "Hej igen"},
        {"en": "No id"},
        {"id": 7, "en": "A number id"}
    ])");
    engine::LogCapture log;
    language.SetCurrent("sv");
    LanguageHelper::InitLanguageFiles(language);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains("[InitLanguageFiles] Replacing content for key=hello"));
    // Entries are numbered from 0, so the sixth and seventh are 5 and 6. An id that is a number is
    // refused just like a missing one.
    EXPECT_TRUE(log.Contains("[InitLanguageFiles] locale/localization.json: entry 5 has no text id, skipped: {\"en\":\"No id\"}"));
    EXPECT_TRUE(log.Contains("[InitLanguageFiles] locale/localization.json: entry 6 has no text id, skipped: {\"en\":\"A number id\",\"id\":7}"));
    Language& l = language;
    // Of two entries with the same id the later one wins. A text without Swedish falls back to
    // English, and one with neither, such as "none", is logged as not found.
    EXPECT_EQ(l.GetText("hello"), "Hej igen");
    EXPECT_EQ(l.GetText("only_en"), "English only");
    EXPECT_EQ(l.GetText("none"), "");
    EXPECT_TRUE(log.Contains("[Language::GetText] Key not Found: Language key: \"none\" not found (language sv)"));
    EXPECT_EQ(l.GetText("missing"), "");
    EXPECT_EQ(log.Count("Key not Found"), 2);
    EXPECT_EQ(l.GetText(""), "");
    EXPECT_EQ(log.Count("Key not Found"), 2);  // the empty key is not looked up

    Language::Replacements names{{"name", "Anna"}};
    // Every occurrence of a given name is replaced, and a placeholder without a replacement stays
    // as written.
    EXPECT_EQ(l.GetText("named", &names), "Hi Anna, Anna! ${other}");
    EXPECT_EQ(l.GetText("named"), "Hi ${name}, ${name}! ${other}");
}

TEST_F(LanguageTest, MissingOrBrokenTableKeepsEarlierTablesAndRaisesNothing) {
    UseTable(R"([{"id": "hello", "en": "Hello", "de": "Hallo"}])");
    language.SetCurrent("de");
    LanguageHelper::InitLanguageFiles(language);
    EXPECT_EQ(changes, 1);
    struct Case { const char* name; const char* json; const char* line; };
    // A null json means that no file is written at all. The deep case is refused for its nesting,
    // as its log line says.
    const Case cases[] = {{"missing", nullptr, "[InitLanguageFiles] Failed to open localization file"},
                          {"broken", "[{\"id\": \"hel", "[InitLanguageFiles] Failed to parse localization file"},
                          {"deep", "[{\"id\": \"hello\", \"fr\": [[[[[[[[[[\"x\"]]]]]]]]]]}]",
                           "[InitLanguageFiles] Failed to parse localization file locale/localization.json: nested deeper than 8 levels"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data root still points to this folder after the first UseTable, so removing it makes
        // the file truly missing and the shipped table is not read instead.
        fs::remove_all(root);
        if (c.json) UseTable(c.json);
        engine::LogCapture log;
        language.SetCurrent("fr");
        LanguageHelper::InitLanguageFiles(language);
        EXPECT_TRUE(log.Contains(c.line));
        // Still 1 from the first load although SetCurrent was called again: the change is
        // announced by a load that succeeds, not by choosing a language.
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(language.HasTextMap("fr"));
        EXPECT_EQ(language.GetTextMap("de").at("hello"), "Hallo");
    }
}

TEST_F(LanguageTest, DeviceLanguageCodes) {
    struct Case { const char* locale; const char* code; };
    // Some codes are mapped to others, as "he" to "iw", and Chinese depends on the region. "th"
    // passes through here although it is not supported; the fallback to "en" comes later, in
    // SetUpLocalization.
    const Case cases[] = {{"sv-SE", "sv"}, {"he", "iw"}, {"id", "in"}, {"be", "by"}, {"zh-CN", "zh"}, {"zh", "zh"},
                          {"zh-TW", "en"}, {"th", "th"}, {"xx", "en"}};
    for (const Case& c : cases) {
        engine::Platform::SetLanguageOverride(c.locale);
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), c.code) << c.locale;
    }
    engine::Platform::SetLanguageOverride("th");
    engine::LogCapture log;
    LanguageHelper::SetUpLocalization(language, std::nullopt);
    EXPECT_EQ(language.GetCurrent(), "en");
    EXPECT_TRUE(log.Contains("[SetUpLocalization] Setting up localization for id=en"));
    // A language given by the caller wins over the device, which is still set to "th" here.
    LanguageHelper::SetUpLocalization(language, std::string("ja"));
    EXPECT_EQ(language.GetCurrent(), "ja");
    // The override is static and TearDown does not touch it, so it is changed back here to keep
    // "th" out of later tests.
    engine::Platform::SetLanguageOverride("");
}

TEST_F(LanguageTest, ShippedTableHasEveryTextInEveryLanguage) {
    for (const std::string& lang : Language::supportedLanguages) {
        SCOPED_TRACE(lang);
        language.SetCurrent(lang);
        engine::LogCapture log;
        LanguageHelper::InitLanguageFiles(language);
        const auto& table = language.GetTextMap(lang);
        // Stops here on an empty table, since the loop below would then pass without checking a
        // single text.
        ASSERT_FALSE(table.empty());
        for (auto& [id, text] : table) EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
