// Platform services: device language numbers, recorded links, data folder, quit.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"

using L = engine::Platform::SystemLanguage;

namespace {

// Each row is checked twice: the mapping from code to language, and the number behind the
// enumerator. The rows show that case and the separator don't matter ("SV", "sv-SE" and "en_US"
// are all understood), that the older codes "iw" and "in" give the same result as "he" and "id",
// and that Chinese depends on what follows: "zh" alone is 6, "zh-CN" and "zh_Hans" are 40, "zh-TW"
// and "zh-Hant-HK" are 41. An unmatched code gives Unknown, 42.
TEST(PlatformTest, LocaleCodesMapToTheNumberedLanguageList) {
    struct Case { const char* code; L language; int number; };
    const Case cases[] = {
        {"af", L::Afrikaans, 0},       {"en_US", L::English, 10},  {"sv-SE", L::Swedish, 35},
        {"SV", L::Swedish, 35},        {"de", L::German, 15},      {"th", L::Thai, 36},
        {"zh", L::Chinese, 6},         {"zh-CN", L::ChineseSimplified, 40}, {"zh_Hans", L::ChineseSimplified, 40},
        {"zh-TW", L::ChineseTraditional, 41}, {"zh-Hant-HK", L::ChineseTraditional, 41},
        {"nb", L::Norwegian, 26},      {"he", L::Hebrew, 17},      {"id", L::Indonesian, 20},
        {"hr", L::SerboCroatian, 31},  {"vi", L::Vietnamese, 39},  {"xx", L::Unknown, 42},
        {"", L::Unknown, 42},          {"iw", L::Hebrew, 17},      {"in", L::Indonesian, 20},
        {"nn", L::Norwegian, 26},      {"sr", L::SerboCroatian, 31}, {"bs", L::SerboCroatian, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(engine::Platform::LanguageFromLocale(c.code), c.language);
        // Checked apart from the mapping, so reordering the enumerators fails here even while
        // every code still finds its language.
        EXPECT_EQ(static_cast<int>(c.language), c.number);
    }
    EXPECT_EQ(EnumName(L::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(EnumName(L::Unknown), "Unknown");
}

TEST(PlatformTest, LanguageOverrideWins) {
    engine::Platform::SetLanguageOverride("ko");
    EXPECT_EQ(engine::Platform::DeviceLanguage(), L::Korean);
    // The override is set through a static call and outlives this test, so "ko" must not be left
    // behind for the next one.
    engine::Platform::SetLanguageOverride("");
}

TEST(PlatformTest, LinksAreRecordedInTests) {
    // Recording has to be on before OpenURL, as the test reads the result from OpenedLinks.
    engine::Platform::SetRecordLinks(true);
    engine::Platform::OpenURL("https://example.org/store");
    ASSERT_EQ(engine::Platform::OpenedLinks().size(), 1u);
    EXPECT_EQ(engine::Platform::OpenedLinks()[0], "https://example.org/store");
    engine::Platform::SetRecordLinks(false);
}

// Only the four schemes are opened; a store link of the device opens the store's web page.
TEST(PlatformTest, OnlyWebStoreAndMailLinksAreOpened) {
    // A null `opened` marks a link that must be refused; otherwise it is the exact text expected
    // in the record, which differs from `link` only for the store details row.
    struct Case { const char* link; const char* opened; };
    const Case cases[] = {
        {"https://www.quillmoss.example/", "https://www.quillmoss.example/"},
        {"HTTP://www.quillmoss.example/team", "HTTP://www.quillmoss.example/team"},
        {"mailto:help@quillmoss.example", "mailto:help@quillmoss.example"},
        {"market://details?id=example.quillmoss.hospital", "https://play.google.com/store/apps/details?id=example.quillmoss.hospital"},
        {"market://search?q=pub:Quillmoss", "market://search?q=pub:Quillmoss"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"intent://scan/#Intent;scheme=zxing;end", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"https://a.example/ --new-window", nullptr},
        {"", nullptr},
        {"https", nullptr},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        // Switching recording on again starts an empty list. Each round relies on this: it expects
        // exactly one link or none, whatever the rounds before it opened.
        engine::Platform::SetRecordLinks(true);
        bool opened = engine::Platform::OpenURL(c.link);
        EXPECT_EQ(opened, c.opened != nullptr) << c.link;
        if (c.opened) {
            ASSERT_EQ(engine::Platform::OpenedLinks().size(), 1u) << c.link;
            EXPECT_EQ(engine::Platform::OpenedLinks()[0], c.opened);
        } else {
            EXPECT_TRUE(engine::Platform::OpenedLinks().empty()) << c.link;
            // A refusal has to leave a log line naming the link, besides returning false.
            EXPECT_TRUE(log.Contains(std::string("[Platform::OpenURL] Refused link ") + c.link)) << c.link;
        }
    }
    engine::Platform::SetRecordLinks(false);
}

TEST(PlatformTest, DataFolderHoldsThePreferencesAndQuitIsRecorded) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("rh-platform-" + std::to_string(::getpid()));
    // Passed with a trailing slash on purpose: DataFolder must return the path without it, and the
    // preferences path must follow the new folder.
    engine::Platform::Init(dir.string() + "/");
    EXPECT_EQ(engine::Platform::DataFolder(), dir.string());
    EXPECT_EQ(engine::Preferences::Shared().path(), (dir / "preferences.json").string());
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // Quit only raises a flag here and the process runs on, so the flag is reset afterwards for
    // later tests.
    engine::Platform::Quit();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    engine::Platform::ResetQuit();
    std::filesystem::remove_all(dir);
}

TEST(PlatformTest, ShippedTextAssetsByPath) {
    EXPECT_FALSE(engine::Resources::LoadText("config/does_not_exist"));
    // A missing asset would also be reported under a wrong data root, so this checks that the root
    // really holds the config folder.
    EXPECT_TRUE(std::filesystem::is_directory(engine::Resources::DataRoot() + "/config"));
}

}  // namespace
