// The preferences store: round trip, atomic save, recovery from torn or foreign files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace fs = std::filesystem;

namespace {

struct PreferencesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rh-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "preferences.json", std::ios::binary) << text;
    }
    std::string ReadRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PreferencesTest, RoundTripThroughTheFile) {
    engine::Preferences a;
    ASSERT_TRUE(a.Open(dir.string()));
    a.SetString("BRX_user_state", "{\"a\":1}");
    a.SetInt("Rating_count", 3);
    a.SetFloat("volume", 0.25f);
    a.SetString("unicode", "sjukhus \xc3\xa5\xc3\xa4\xc3\xb6 \xe5\x8c\xbb\xe9\x99\xa2");
    ASSERT_TRUE(a.Save());
    engine::Preferences b;
    ASSERT_TRUE(b.Open(dir.string()));
    EXPECT_EQ(b.GetString("BRX_user_state"), "{\"a\":1}");
    EXPECT_EQ(b.GetInt("Rating_count"), 3);
    EXPECT_FLOAT_EQ(b.GetFloat("volume"), 0.25f);
    EXPECT_EQ(b.GetString("unicode"), a.GetString("unicode"));
    EXPECT_EQ(b.GetInt("missing", 7), 7);
    EXPECT_EQ(b.GetInt("unicode", 9), 9);  // not a number
    b.DeleteKey("volume");
    EXPECT_FALSE(b.HasKey("volume"));
}

TEST_F(PreferencesTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    engine::Preferences p;
    p.Open(dir.string());
    p.SetString("k", "one");
    ASSERT_TRUE(p.Save());
    p.SetString("k", "two");
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadRaw(dir / "preferences.json"), "{\"k\":\"two\"}");
    EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, FailedSaveKeepsThePreviousFile) {
    engine::Preferences p;
    p.Open(dir.string());
    p.SetString("k", "kept");
    ASSERT_TRUE(p.Save());
    // A directory in the way of the temporary file makes the write fail.
    fs::create_directories(dir / "preferences.json.tmp" / "blocker");
    p.SetString("k", "lost");
    engine::LogCapture log;
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Contains("[Preferences::Save]"));
    EXPECT_EQ(ReadRaw(dir / "preferences.json"), "{\"k\":\"kept\"}");
}

TEST_F(PreferencesTest, BrokenFilesAreSetAsideAndReplacedByAnEmptyStore) {
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"torn", "{\"BRX_user_state\":\"{\\\"languag"},
        {"foreign array", "[1,2,3]"},
        {"non-string value", "{\"a\":1}"},
        {"binary", "\x01\x02\xff\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteRaw(c.text);
        engine::LogCapture log;
        engine::Preferences p;
        EXPECT_FALSE(p.Open(dir.string()));
        EXPECT_TRUE(p.All().empty());
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        EXPECT_EQ(ReadRaw(dir / "preferences.json.broken"), c.text);
        EXPECT_FALSE(fs::exists(dir / "preferences.json"));
        p.SetString("fresh", "1");
        EXPECT_TRUE(p.Save());
        EXPECT_EQ(ReadRaw(dir / "preferences.json.broken"), c.text);
    }
}

}  // namespace
