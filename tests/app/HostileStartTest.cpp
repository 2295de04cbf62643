// The game started over hostile or damaged stored state: each start logs what it found, reaches
// the home screen and plays, and what it could not read is still there afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "RunGame.h"
#include "game/core/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Starts the game once per kind of damage, each time from a newly made preferences folder. A case
// plants its damage, a short script then checks from inside the game that the home scene is loaded
// and the expected line was logged, and afterwards the case looks at what is left on disk. The
// case functions receive the fixture so that they can use its folder and helpers.
struct HostileStartTest : ::testing::Test {
    TempFolder folder;
    const fs::path& dir = folder.path;
    void WritePrefs(const std::string& text) { folder.Write("prefs/preferences.json", text); }
    std::string Read(const fs::path& p) { return folder.Read(fs::relative(p, dir).string()); }
};

TEST_F(HostileStartTest, EachDamagedStoreIsLoggedAndTheGameReachesTheHomeScreen) {
    // Balanced brackets, so only the depth of 100000 is wrong with it. The first case stores it as
    // a string inside a shallow file, the second makes it the whole file.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::function<void(HostileStartTest&)> prepare;
        const char* logged;
        std::function<void(HostileStartTest&)> check;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so both must be recognised by their file type before any reading. Their checks want the FIFO
    // and the link themselves still in place, not replaced by a newly saved file.
    const Case cases[] = {
        {"a deeply nested player record", [&](HostileStartTest& t) { t.WritePrefs(nlohmann::json{{"BRX_user_state", deep}}.dump()); },
         "nested deeper than 8 levels",
         [&](HostileStartTest& t) {
             // The file around the record must still parse, with the refused text unchanged under
             // a key of its own.
             auto prefs = nlohmann::json::parse(t.Read(t.dir / "prefs" / "preferences.json"));
             EXPECT_EQ(prefs["BRX_user_state.unreadable.1"], deep);
         }},
        {"a deeply nested preferences file", [&](HostileStartTest& t) { t.WritePrefs(deep); }, "kept aside as",
         [&](HostileStartTest& t) { EXPECT_EQ(t.Read(t.dir / "prefs" / "preferences.json.broken"), deep); }},
        {"a FIFO as the preferences file", [](HostileStartTest& t) { ASSERT_EQ(::mkfifo((t.dir / "prefs" / "preferences.json").c_str(), 0600), 0); },
         "not a regular file", [](HostileStartTest& t) { EXPECT_TRUE(fs::is_fifo(t.dir / "prefs" / "preferences.json")); }},
        {"a link to /dev/zero as the preferences file", [](HostileStartTest& t) { fs::create_symlink("/dev/zero", t.dir / "prefs" / "preferences.json"); },
         "not a regular file", [](HostileStartTest& t) { EXPECT_TRUE(fs::is_symlink(t.dir / "prefs" / "preferences.json")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This removes a link itself and not its target, so /dev/zero is untouched when the folder
        // is cleared.
        fs::remove_all(dir / "prefs");
        fs::create_directories(dir / "prefs");
        c.prepare(*this);
        std::ofstream(dir / "script.txt") << "wait 3.5\nexpect-scene 04_Home\nexpect-log " << c.logged << "\n";
        RunResult r = RunGame("--headless --prefs-dir " + (dir / "prefs").string() + " --script " + (dir / "script.txt").string());
        EXPECT_EQ(r.status, 0) << r.output.substr(0, 2000);
        c.check(*this);
    }
}

}  // namespace
