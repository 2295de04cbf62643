// Where the game finds its shipped data (the --data-dir option and RESCUE_HOSPITAL_DATA_DIR for
// development, else the data/ of the build folder), where it keeps its log (the per-user
// folder), and its version. The installed layout itself is played by the package test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "../engine/SourceDir.h"
#include "app/CommandLine.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Runs the built game as a separate process and judges by its exit status, output and files which
// data folder it chose, where it logged and which version it reports. Each fixture test works in
// its own temporary folder, named by process id and test name, so tests running side by side do
// not meet. The fixture prepares a second data folder and a script, Run starts the game on them
// with extra options, and the data variable reaches the game through this process's environment.
// The version test needs no folder and also calls the command line parser directly.
struct DataFoldersTest : ::testing::Test {
    fs::path dir;
    fs::path data;  // a data folder of links to the shipped data's folders
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rh-data-folders-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        data = dir / "other data";
        fs::create_directories(data);
        // Links each entry under its own name, so the folder holds the same data under a different
        // path, without a copy. Removing the folder later deletes the links, not what they point
        // to.
        for (const auto& entry : fs::directory_iterator(SourceDir() + "/data")) fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        // A failed expect-log makes the game exit with an error, so a status of 0 also proves that
        // the configuration was loaded from the chosen folder.
        std::ofstream(dir / "script.txt") << "wait 0.5\nexpect-log [ConfigService::LoadConfigFiles] Loading configuration file with id=rooms\n";
    }
    void TearDown() override {
        // The variable belongs to the whole test process and would otherwise carry over into the
        // next test.
        unsetenv("RESCUE_HOSPITAL_DATA_DIR");
        fs::remove_all(dir);
    }
    RunResult Run(const std::string& options) {
        // Repeated calls in one test share the prefs folder, so a second run meets the user and
        // log of the first. The caller must quote paths inside `options` itself; "other data"
        // contains a space.
        return RunGame("--headless --prefs-dir '" + (dir / "prefs").string() + "' --script '" + (dir / "script.txt").string() + "' " + options);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DataFoldersTest, TheOptionOrTheVariableNamesTheDataElseTheBuildFoldersIsUsed) {
    const std::string other = data.string();
    const std::string built = fs::path(RH_GAME_EXECUTABLE).parent_path().parent_path() / "data";
    struct Case {
        const char* name;
        std::string option, variable;
        int status;
        std::vector<std::string> said;
    };
    // A bad option ends the run with status 2, while a bad variable is only logged and the search
    // falls back to the built data, status 0.
    const Case cases[] = {
        {"the option", "--data-dir '" + other + "'", "", 0, {"[Driver] Data from " + other + " (--data-dir)"}},
        {"the option wins over the variable", "--data-dir '" + other + "'", "/nowhere", 0, {"[Driver] Data from " + other + " (--data-dir)"}},
        {"an option naming no data", "--data-dir '" + (dir / "prefs").string() + "'", "", 2, {"holds no game data (no config/ folder)"}},
        {"the variable", "", other, 0, {"[Resources] Data from " + other + " (RESCUE_HOSPITAL_DATA_DIR)"}},
        {"a variable naming no data", "", (dir / "nowhere").string(), 0,
         {"[Resources] RESCUE_HOSPITAL_DATA_DIR=" + (dir / "nowhere").string() + " holds no game data (no config/ folder); looking for the shipped data (error)",
          "[Resources] Data from " + built + "\n"}},
        {"neither", "", "", 0, {"[Resources] Data from " + built + "\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces what the one before left behind: an empty entry means unset, not set
        // to an empty text.
        if (c.variable.empty()) unsetenv("RESCUE_HOSPITAL_DATA_DIR");
        else setenv("RESCUE_HOSPITAL_DATA_DIR", c.variable.c_str(), 1);
        auto r = Run(c.option);
        EXPECT_EQ(r.status, c.status) << r.output;
        for (const std::string& line : c.said) EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
}

TEST_F(DataFoldersTest, ARunKeepsItsLogInThePerUserFolderAndThePreviousRunsBesideIt) {
    auto first = Run("");
    ASSERT_EQ(first.status, 0) << first.output;
    auto second = Run("");
    ASSERT_EQ(second.status, 0) << second.output;
    // The second run moved the first log to log.old.txt, so "Creating new user" must be there and
    // not in the new log.
    std::string log = Read(dir / "prefs" / "log.txt"), old = Read(dir / "prefs" / "log.old.txt");
    EXPECT_NE(old.find("[InitUserCommand] Creating new user"), std::string::npos) << old;
    EXPECT_NE(log.find("[InitUserCommand] userDataString={"), std::string::npos) << log;
    EXPECT_EQ(log.find("Creating new user"), std::string::npos) << log;
    auto logged = Run("--log '" + (dir / "chosen.txt").string() + "'");
    ASSERT_EQ(logged.status, 0) << logged.output;
    EXPECT_NE(Read(dir / "chosen.txt").find("[InitUserCommand]"), std::string::npos);
    EXPECT_EQ(Read(dir / "prefs" / "log.txt"), log) << "a run with --log leaves the per-user log alone";
}

TEST(VersionTest, TheProgramPrintsItsVersion) {
    auto r = RunGame("--version");
    EXPECT_EQ(r.status, 0);
    // regex_match must cover the whole output, so one extra log line would fail it.
    EXPECT_TRUE(std::regex_match(r.output, std::regex("rescue-hospital [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.output;
    EXPECT_EQ(r.output, app::VersionText());
    std::string error;
    auto o = app::ParseCommandLine({"--version", "--data-dir", "d"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->version);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_FALSE(app::ParseCommandLine({"--data-dir"}, error));
}

}  // namespace
