// Bounded reads of outside files, checked writes, kept-aside copies and JSON limits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "game/core/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the engine's file functions against real files, pipes, links and devices, and its JSON
// check against plain strings. Each file test gets its own fixture with its own TempFolder; Write
// puts a file there and hands back the full path as the string the engine calls take. The tests
// then compare the returned status, name or problem text with what the file system holds
// afterwards. The JSON tests need no folder, so they stand outside the fixture.
struct FilesTest : ::testing::Test {
    TempFolder folder;
    // Refers into folder, so folder has to be declared first.
    const fs::path& dir = folder.path;
    std::string Write(const std::string& name, const std::string& text) {
        folder.Write(name, text);
        return (dir / name).string();
    }
};

TEST_F(FilesTest, ReadFileTellsEachKindOfFailure) {
    std::string small = Write("small.json", "[1]");
    std::string big = Write("big.json", std::string(2000, ' '));
    // Nobody writes to this pipe, and a plain blocking open for reading would wait for a writer: a
    // reader that opens before looking at the kind hangs the test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The link must be judged by its target, a device that never ends.
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directories(dir / "folder");
    struct Case { std::string path; engine::ReadStatus status; };
    const Case cases[] = {
        {small, engine::ReadStatus::Ok},
        {big, engine::ReadStatus::TooLarge},
        {(dir / "missing").string(), engine::ReadStatus::Missing},
        {(dir / "fifo").string(), engine::ReadStatus::NotRegular},
        {(dir / "zero").string(), engine::ReadStatus::NotRegular},
        {(dir / "folder").string(), engine::ReadStatus::NotRegular},
        {"/dev/zero", engine::ReadStatus::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::FileText file = engine::ReadFile(c.path, 1000);
        EXPECT_EQ(file.status, c.status);
        // A problem text comes with every failure and with no success.
        EXPECT_EQ(file.status == engine::ReadStatus::Ok, file.problem.empty());
    }
    EXPECT_EQ(engine::ReadFile(small, 1000).text, "[1]");
    // The limit is inclusive: "[1]" is three bytes, so 3 passes and 2 is too large.
    EXPECT_EQ(engine::ReadFile(small, 3).status, engine::ReadStatus::Ok);
    EXPECT_EQ(engine::ReadFile(small, 2).status, engine::ReadStatus::TooLarge);
}

TEST_F(FilesTest, WriteFileReportsAFullDisk) {
    std::string problem;
    EXPECT_TRUE(engine::WriteFile((dir / "out.txt").string(), "text", &problem)) << problem;
    // Opening this device works and writing to it fails for lack of space. Buffered output may
    // meet that error as late as the flush or close, so success can't be reported before then.
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(engine::WriteFile("/dev/full", "text", &problem));
        EXPECT_NE(problem.find("No space left"), std::string::npos) << problem;
    }
    // WriteFile doesn't create missing parent folders.
    EXPECT_FALSE(engine::WriteFile((dir / "no" / "such" / "folder").string(), "text", &problem));
}

TEST_F(FilesTest, KeptAsideCopiesNeverReplaceOneAnotherAndOnlyTheNewestStay) {
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i) {
        std::string path = Write("data.json", "copy " + std::to_string(i));
        std::optional<std::string> aside = engine::KeepAside(path);
        // Stops here on failure, because the name is dereferenced below.
        ASSERT_TRUE(aside);
        EXPECT_FALSE(fs::exists(path));
        names.push_back(*aside);
    }
    const fs::path base = dir / "data.json.broken";
    EXPECT_EQ(names[0], base.string());
    EXPECT_EQ(names[1], base.string() + ".2");
    // Numbers go on rising: the first copy is gone by now, yet its free name isn't used again.
    EXPECT_EQ(names[4], base.string() + ".5");
    // The last three stay, each with its own text.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        // With three kept, indexes 2, 3 and 4 remain and 0 and 1 are deleted.
        EXPECT_EQ(fs::exists(names[i]), i >= 5 - engine::KEPT_ASIDE_MAX);
        if (i >= 5 - engine::KEPT_ASIDE_MAX) {
            std::ifstream in(names[i]);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "copy " + std::to_string(i + 1));
        }
    }
}

TEST(JsonLimitsTest, DepthAndSizeAreBoundedOutsideStrings) {
    engine::JsonLimits limits{100, 3};
    EXPECT_NO_THROW(engine::CheckJsonLimits(R"({"a":[[1]]})", limits));
    // Brackets inside strings don't count. The second string starts with an escaped quote; a scan
    // that ignored the backslash would end the string there and count five levels.
    EXPECT_NO_THROW(engine::CheckJsonLimits(R"(["[[[[[[", "\"{{{{{"])", limits));
    try {
        engine::CheckJsonLimits(R"({"a":[[[1]]]})", limits);
        FAIL() << "four levels passed a limit of three";
    } catch (const engine::JsonLimitError& e) {
        // Bytes count from zero: the brace is at 0, the arrays open at 5, 6 and 7, and the one at
        // 7 is the fourth level.
        EXPECT_STREQ(e.what(), "nested deeper than 3 levels at byte 7");
    }
    EXPECT_THROW(engine::CheckJsonLimits(std::string(101, ' '), limits), engine::JsonLimitError);
    // The text is well under the size limit here, so depth alone must reject it.
    EXPECT_THROW(engine::CheckJsonLimits(std::string(100000, '['), {1000000, 64}), engine::JsonLimitError);
}

}  // namespace
