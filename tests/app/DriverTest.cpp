// The desktop runner: command line, scripts run on fixed frames, failures naming the line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "game/core/SceneNames.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Runs the game on small scripts and checks exit status, messages and written files, then tests
// the command line parser directly. A fixture test writes its script with Script, passes the path
// to the game and reads results back with Read, all in a temporary folder of its own. Status 0
// means the script passed, 1 that a script line or the script file failed, and 2 that the command
// line was refused.
struct DriverTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rh-driver-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& text) {
        fs::path p = dir / "script.txt";
        // Each call overwrites the same script.txt, so only the latest script exists and messages
        // can be matched by that name. The temporary stream closes at the end of the statement, so
        // the text is complete on disk before the game starts.
        std::ofstream(p) << text;
        return p.string();
    }
    std::string Read(const fs::path& p) {
        // A file that cannot be opened reads as an empty text, so a missing output shows up in the
        // expectations on its content.
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DriverTest, ScriptRunsOnFixedFramesAndDumps) {
    // The last line would fail if it were reached, so status 0 also proves that quit stops the
    // script at once.
    std::string script = Script(
        "# comment lines and blank lines are skipped\n"
        "\n"
        "wait 0.5\n"
        "frames 3\n"
        "expect-scene " + std::string(SceneNames::Init) + "\n"
        "expect-log [StartCommand::Execute] Starting ...\n"
        "dump-tree " + (dir / "tree.txt").string() + "\n"
        "dump-prefs " + (dir / "prefs.json").string() + "\n"
        "quit\n"
        "expect-scene NeverChecked\n");
    auto r = RunGame("--headless --seed 3 --prefs-dir " + (dir / "prefs").string() + " --log " + (dir / "log.txt").string() + " --script " + script);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string tree = Read(dir / "tree.txt");
    EXPECT_NE(tree.find("scene " + std::string(SceneNames::Init)), std::string::npos) << tree;
    EXPECT_NE(tree.find("GameRoot active=True"), std::string::npos) << tree;
    EXPECT_NE(tree.find("engine::Camera"), std::string::npos) << tree;
    // substr(0, 1) of an empty text is empty rather than an error, so a missing dump fails here
    // without throwing.
    EXPECT_EQ(Read(dir / "prefs.json").substr(0, 1), "{");
    EXPECT_TRUE(fs::exists(dir / "prefs" / "preferences.json"));
    std::string logged = Read(dir / "log.txt");
    EXPECT_NE(logged.find("[BindServices::Execute] Binding services\n"), std::string::npos) << logged;
}

TEST_F(DriverTest, FailuresEndTheRunNamingTheLine) {
    struct Case { const char* name; std::string script; std::string message; };
    const Case cases[] = {
        {"unknown command", "wait 0.1\nfly away\n", "script.txt:2: unknown command 'fly'"},
        {"failed scene expectation", "frames 2\n\nexpect-scene " + std::string(SceneNames::HOUSE) + "\n", "script.txt:3: expected scene '" + std::string(SceneNames::HOUSE) + "' to be loaded"},
        {"failed log expectation", "expect-log nothing like this\n", "script.txt:1: expected a log line containing 'nothing like this'"},
        {"bad argument", "wait soon\n", "script.txt:1: wait needs seconds"},
        {"wrong arity", "frames\n", "script.txt:1: wrong number of arguments for 'frames'"},
        {"frames beyond any integer", "frames 99999999999\n", "script.txt:1: frames 99999999999 is out of range (at most 216000)"},
        {"frames beyond 32 bits", "wait 0\nframes 2147483648\n", "script.txt:2: frames 2147483648 is out of range"},
        {"frames just beyond an hour", "frames 216001\n", "script.txt:1: frames 216001 is out of range"},
        {"wait near the largest double", "wait 1e308\n", "script.txt:1: wait of 1e308 s is out of range (at most 3600 s)"},
        {"wait of a year", "wait 35000000\n", "script.txt:1: wait of 35000000 s is out of range"},
        {"drag of a year", "drag 1 1 2 2 35000000\n", "script.txt:1: drag of 35000000 s is out of range (at most 3600 s)"},
        {"prefs dump to a full disk", "dump-prefs /dev/full\n", "script.txt:1: cannot write '/dev/full' (cannot write: No space left on device)"},
        {"tree dump into a missing folder", "dump-tree /nonexistent/folder/tree.txt\n", "script.txt:1: cannot write '/nonexistent/folder/tree.txt' (cannot open"},
        {"screenshot to a full disk", "frames 1\nscreenshot /dev/full\n", "script.txt:2: cannot write screenshot '/dev/full'"},
        {"unknown event", "dispatch NO_SUCH_EVENT\n", "script.txt:1: unknown event 'NO_SUCH_EVENT'"},
        {"unknown event number", "frames 1\ndispatch 99999\n", "script.txt:2: unknown event '99999'"},
        {"negative event number", "dispatch -3\n", "script.txt:1: unknown event '-3'"},
        {"tap beyond the right edge", "frames 1\ntap-at 1280 10\n", "script.txt:2: tap-at 1280 10 is outside the screen (0 0 to 1279 719)"},
        {"tap above the screen", "tap-at 10 -1\n", "script.txt:1: tap-at 10 -1 is outside the screen"},
        {"tap far away", "tap-at 1e11 5\n", "script.txt:1: tap-at 1e11 5 is outside the screen"},
        {"swipe by 1e11 pixels", "frames 1\nswipe 1e11 0\n", "script.txt:2: swipe 1e11 0 is out of range (at most 1280 720 pixels either way)"},
        {"swipe down beyond the screen", "swipe 0 -721\n", "script.txt:1: swipe 0 -721 is out of range"},
        {"drag off the screen", "drag 10 10 99999 10 0.5\n", "script.txt:1: drag to 99999 10 is outside the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences folder is shared by all rows, while the script is rewritten for each.
        auto r = RunGame("--headless --prefs-dir " + (dir / "prefs").string() + " --script " + Script(c.script));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// A screenshot whose write fails half-way (the files of this run may be at most 1 KiB) leaves
// the picture there before untouched, and no part of the new one.
TEST_F(DriverTest, AScreenshotThatCannotBeWrittenWholeLeavesNoPartOfIt) {
    const fs::path shot = dir / "shot.png";
    // Stands in for an earlier picture at the target path, so that overwriting or truncating it
    // can be noticed.
    std::ofstream(shot) << "the picture of an earlier run";
    fs::create_directories(dir / "prefs");
    const std::string script = Script("frames 2\nscreenshot " + shot.string() + "\n");
    // The shell prefix limits file size to two 512-byte blocks and ignores the signal sent when a
    // write passes the limit. Without the trap that signal would kill the game; with it the write
    // returns an error the game can report. Both settings survive exec.
    auto r = RunGame("--headless --prefs-dir " + (dir / "prefs").string() + " --script " + script, {}, "trap '' XFSZ; ulimit -f 2; exec");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script.txt:2: cannot write screenshot '" + shot.string() + "'"), std::string::npos) << r.output;
    // The planted text has 29 characters. Reading up to 40 catches anything appended to it, yet
    // keeps a failure message short if a whole picture is there.
    EXPECT_EQ(Read(shot).substr(0, 40), "the picture of an earlier run");
    // A partial file left beside the target would carry ".part" in its name.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(DriverTest, ScriptsThatAreNoRegularFileAreRefusedAndAByteOrderMarkIsAccepted) {
    fs::create_directories(dir / "folder");
    struct Case { const char* name; std::string path; std::string message; };
    // /dev/zero never reaches an end, so it has to be refused by its type before any attempt to
    // read it whole.
    const Case cases[] = {
        {"a folder", (dir / "folder").string(), "cannot read script '" + (dir / "folder").string() + "': a folder, not a file"},
        {"a device", "/dev/zero", "cannot read script '/dev/zero': not a regular file"},
        {"missing", (dir / "none.txt").string(), "cannot read script '" + (dir / "none.txt").string() + "': no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunGame("--headless --prefs-dir " + (dir / "prefs").string() + " --script " + c.path);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    // The three bytes are the UTF-8 byte order mark. Left in place they would become part of the
    // first word, and "wait" would be an unknown command. The last escape ends before the "w",
    // which is no hex digit.
    auto marked = RunGame("--headless --prefs-dir " + (dir / "prefs").string() + " --script " + Script("\xEF\xBB\xBFwait 0.1\nexpect-scene 01_Init\n"));
    EXPECT_EQ(marked.status, 0) << marked.output;
}

TEST_F(DriverTest, HelpAndBadOptions) {
    auto help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--prefs-dir"), std::string::npos);
    auto bad = RunGame("--size huge");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--size needs WxH"), std::string::npos);
}

TEST(CommandLineTest, OptionTable) {
    std::string error;
    auto o = app::ParseCommandLine({"--headless", "--size", "1024x768", "--seed", "99", "--lang", "sv", "--fixed-dt", "0.02",
                                    "--prefs-dir", "p", "--log", "l.txt", "--script", "s.txt", "--fullscreen", "--scene", SceneNames::SHOWCASE, "--debug", "--frame-stats"},
                                   error);
    // Stops the test when parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->width, 1024);
    EXPECT_EQ(o->height, 768);
    EXPECT_EQ(*o->seed, 99u);
    EXPECT_EQ(o->lang, "sv");
    EXPECT_DOUBLE_EQ(o->fixedDt, 0.02);
    EXPECT_EQ(o->scene, SceneNames::SHOWCASE);
    EXPECT_TRUE(o->debug);
    EXPECT_TRUE(o->frameStats);
    // An empty command line is valid and leaves both switches off.
    EXPECT_FALSE(app::ParseCommandLine({}, error)->debug);
    EXPECT_FALSE(app::ParseCommandLine({}, error)->frameStats);
    EXPECT_FALSE(o->window);
    // --window is accepted together with a script; the table below refuses it alone and in
    // combination with --headless.
    auto windowed = app::ParseCommandLine({"--script", "s.txt", "--window"}, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_TRUE(windowed->window);
    // Covers values that are no number, a step of zero, a well-formed but refused size, a missing
    // value and an unknown option.
    const std::vector<std::vector<std::string>> bad = {{"--seed", "x"}, {"--fixed-dt", "0"}, {"--size", "10x10"}, {"--script"}, {"--what"},
                                                       {"--window"}, {"--headless", "--script", "s.txt", "--window"}};
    for (auto& args : bad) {
        // Clearing the text first makes each row prove that it set its own message, not one left
        // by the row before.
        error.clear();
        EXPECT_FALSE(app::ParseCommandLine(args, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
