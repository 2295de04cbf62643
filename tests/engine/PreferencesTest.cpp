// The preferences store: round trip, atomic save (also when the process is killed while it
// saves), recovery from torn or foreign files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>
#include <random>
#include <thread>

#include "Unprivileged.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace {
// The paths this process flushed with fsync, most recent last.
std::vector<std::string>& SyncedPaths() {
    // A static inside the function is built on first use, so the fsync below can record even if it
    // is called early.
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

// Stands in for the C library's fsync in this test program, recording what is flushed.
extern "C" int fsync(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink adds no terminating zero, so the string is built from the returned length. The link
    // shows the file's name at the time of the flush: a file flushed before its rename is recorded
    // under its temporary name. If readlink fails nothing is recorded, but the flush still
    // happens.
    ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) SyncedPaths().emplace_back(target, static_cast<size_t>(n));
    // The raw system call is needed because calling fsync here would call this function again
    // without end.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace fs = std::filesystem;

namespace {

struct PreferencesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // Process id plus test name keeps test programs that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("rh-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Creates the folder itself, since tests call this before any store has opened it. The stream
    // is a temporary that closes at the end of the statement, so the text is in the file before
    // the next Open.
    void WriteRaw(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "preferences.json", std::ios::binary) << text;
    }
    // A missing file reads as an empty string, so comparing with non-empty text also proves that
    // the file exists.
    std::string ReadRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PreferencesTest, RoundTripThroughTheFile) {
    engine::Preferences a;
    // SetUp has removed the folder, so this also shows that opening a store with no file yet
    // counts as success.
    ASSERT_TRUE(a.Open(dir.string()));
    a.SetString("BRX_user_state", "{\"a\":1}");
    a.SetInt("Rating_count", 3);
    a.SetFloat("volume", 0.25f);
    a.SetString("unicode", "sjukhus \xc3\xa5\xc3\xa4\xc3\xb6 \xe5\x8c\xbb\xe9\x99\xa2");
    ASSERT_TRUE(a.Save());
    // A second store reads the file, so its values cannot come from the memory of the first one.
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
    // Compares the exact bytes: compact JSON with no spaces and no final newline. Code that
    // changes the writer's layout has to change this line too.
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
    // The four kinds of damage are text cut off inside a string, valid JSON that is not an object,
    // an object with a value that is not a string, and bytes that are not JSON. The third row
    // means that numbers set with SetInt have to be stored as strings, or the round trip above
    // would be refused on opening.
    const Case cases[] = {
        {"torn", "{\"BRX_user_state\":\"{\\\"languag"},
        {"foreign array", "[1,2,3]"},
        {"non-string value", "{\"a\":1}"},
        {"binary", "\x01\x02\xff\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the broken file of the previous case would still hold the plain ".broken"
        // name, and this case's file would go to a numbered one.
        fs::remove_all(dir);
        WriteRaw(c.text);
        engine::LogCapture log;
        engine::Preferences p;
        // False reports the damage but does not disable the store: it is empty, takes new values
        // and saves them.
        EXPECT_FALSE(p.Open(dir.string()));
        EXPECT_TRUE(p.All().empty());
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        EXPECT_EQ(ReadRaw(dir / "preferences.json.broken"), c.text);
        EXPECT_FALSE(fs::exists(dir / "preferences.json"));
        p.SetString("fresh", "1");
        EXPECT_TRUE(p.Save());
        // Read a second time because the save in between must leave the copy that was set aside
        // alone.
        EXPECT_EQ(ReadRaw(dir / "preferences.json.broken"), c.text);
    }
}

TEST_F(PreferencesTest, EachBrokenFileIsKeptUnderItsOwnNameAndTheLogNamesIt) {
    // The third text is balanced but nested 100000 deep, so it also checks that the reader refuses
    // depth without running out of stack.
    const std::string texts[] = {"{\"first\":", "[\"second\"]", std::string(100000, '[') + std::string(100000, ']')};
    std::vector<std::string> names = {"preferences.json.broken", "preferences.json.broken.2", "preferences.json.broken.3"};
    // The folder is deliberately not cleared between rounds: each round meets the broken files of
    // the earlier ones and has to pick the next free name, first the plain suffix, then ".2", then
    // ".3".
    for (int i = 0; i < 3; ++i) {
        WriteRaw(texts[i]);
        engine::LogCapture log;
        engine::Preferences p;
        EXPECT_FALSE(p.Open(dir.string()));
        EXPECT_TRUE(log.Contains("kept aside as " + (dir / names[i]).string())) << i;
        ASSERT_TRUE(p.Save());
    }
    // Checked only after all rounds, so a later file that overwrote an earlier one would show up
    // here.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadRaw(dir / names[i]), texts[i]) << names[i];
}

TEST_F(PreferencesTest, DeepAndOversizedFilesAreRefusedWithTheLimitNamed) {
    struct Case { const char* name; std::string text; const char* reason; };
    // Both texts are well-formed JSON, so only the limits can refuse them. The first has one
    // object around 100000 arrays, against 8 permitted levels. The second has MAX_FILE_BYTES
    // letters plus 8 bytes of braces, quotes, key and colon, so it is 8 bytes too long.
    const Case cases[] = {
        {"deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 8 levels"},
        {"oversized", "{\"a\":\"" + std::string(engine::Preferences::MAX_FILE_BYTES, 'x') + "\"}", "larger than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteRaw(c.text);
        engine::LogCapture log;
        engine::Preferences p;
        EXPECT_FALSE(p.Open(dir.string()));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(fs::exists(dir / "preferences.json.broken"));
        EXPECT_TRUE(p.Save());
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadOrKeptAsideStaysAndTheRunDoesNotSave) {
    struct Case { const char* name; std::string text; mode_t fileMode; mode_t folderMode; const char* logged; };
    // In the first case the folder is writable, so a save could replace the file by a rename; the
    // store must refuse by itself, because the content it could not read may be good. In the
    // second the file can be read and is damaged, but the folder does not allow the rename that
    // would keep it aside.
    const Case cases[] = {
        {"valid but unreadable", "{\"BRX_user_state\":\"{}\"}", 0000, 0777, "Cannot read preferences file"},
        {"damaged in a read-only folder", "{\"torn", 0644, 0555, "Damaged preferences file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteRaw(c.text);
        ::chmod((dir / "preferences.json").c_str(), c.fileMode);
        ::chmod(dir.c_str(), c.folderMode);
        // Permission bits do not stop root, so the store has to run without privileges for these
        // modes to mean anything. The lambda gathers its findings in a string, and the test
        // compares that string as a whole.
        std::string report = RunUnprivileged([&] {
            engine::LogCapture log;
            engine::Preferences p;
            std::string r = p.Open(dir.string()) ? "opened;" : "refused;";
            p.SetString("fresh", "1");
            r += p.Save() ? "saved;" : "not saved;";
            r += p.savingOff() ? "saving off;" : "saving on;";
            r += "errors=" + std::to_string(log.CountLevel(engine::LogLevel::Error)) + ";";
            r += log.Contains(c.logged) ? "said why;" : "";
            r += log.Contains("kept aside as") ? "claims kept;" : "";
            // Looks for the other case's message. The std::string makes this compare the text and
            // not two pointers.
            r += log.Contains(c.logged == std::string("Cannot read preferences file") ? "Damaged" : "Cannot read") ? "wrong kind of failure;" : "";
            return r;
        });
        ::chmod(dir.c_str(), 0755);
        // "claims kept" and "wrong kind of failure" are added only when something is wrong, so an
        // exact match rules both out.
        EXPECT_EQ(report, "refused;not saved;saving off;errors=1;said why;");
        ::chmod((dir / "preferences.json").c_str(), 0644);
        EXPECT_EQ(ReadRaw(dir / "preferences.json"), c.text);
        EXPECT_FALSE(fs::exists(dir / "preferences.json.broken"));
    }
}

TEST_F(PreferencesTest, AFifoOrADeviceIsNeitherReadNorReplaced) {
    struct Case { const char* name; bool fifo; };
    // Opening a FIFO without a writer can block for ever and /dev/zero never ends, so the store
    // must check the kind of file before it reads.
    for (const Case& c : {Case{"fifo", true}, Case{"symlink to /dev/zero", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.fifo) ASSERT_EQ(::mkfifo((dir / "preferences.json").c_str(), 0600), 0);
        else fs::create_symlink("/dev/zero", dir / "preferences.json");
        engine::LogCapture log;
        engine::Preferences p;
        EXPECT_FALSE(p.Open(dir.string()));
        EXPECT_TRUE(log.Contains("not a regular file"));
        EXPECT_FALSE(p.Save());
        // A save that renamed its temporary file over this entry would have left a regular file
        // here.
        EXPECT_TRUE(c.fifo ? fs::is_fifo(dir / "preferences.json") : fs::is_symlink(dir / "preferences.json"));
    }
}

TEST_F(PreferencesTest, SaveFlushesTheFolderAfterTheRename) {
    engine::Preferences p;
    p.Open(dir.string());
    p.SetString("k", "v");
    // Drops earlier flushes, so the count below belongs to this one save.
    SyncedPaths().clear();
    ASSERT_TRUE(p.Save());
    ASSERT_EQ(SyncedPaths().size(), 2u);
    // The order is what makes the save durable. The content is flushed while the file still has
    // its temporary name, so the final name never points at unwritten data; flushing the folder
    // afterwards makes the rename itself last. The paths are made canonical because /proc reports
    // them with symbolic links resolved.
    EXPECT_EQ(SyncedPaths()[0], (fs::canonical(dir) / "preferences.json.tmp").string());
    EXPECT_EQ(SyncedPaths()[1], fs::canonical(dir).string());
}

TEST_F(PreferencesTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    // Two versions of a large store. A child process saves them in turn until it is killed at a
    // random moment; the file it leaves must always be one of the two, complete.
    using Map = std::map<std::string, std::string, std::less<>>;
    engine::Preferences first, second;
    // Both stores open before anything is saved, so both start empty and write to the same file.
    ASSERT_TRUE(first.Open(dir.string()));
    ASSERT_TRUE(second.Open(dir.string()));
    for (int i = 0; i < 2000; ++i) {
        first.SetString("key" + std::to_string(i), std::string(100, 'a'));
        // Every value differs from the first version's, and lengths run from 100 to 106 (key8 gets
        // 101), so a mixture of the two files equals neither map.
        second.SetString("key" + std::to_string(i), std::string(100 + i % 7, 'b'));
    }
    ASSERT_TRUE(first.Save());
    const Map versions[] = {first.All(), second.All()};

    // One save, timed, sets the range of the kill moments: up to three saves after the first.
    auto begin = std::chrono::steady_clock::now();
    // The second save is the one timed because it replaces an existing file, as the child's saves
    // do.
    ASSERT_TRUE(first.Save());
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    std::mt19937 random(20261224);
    // Both ends are included: if one save took 2000 microseconds, the kill would come 0 to 6000
    // microseconds after the child's signal. The seed is fixed, but the moments still scale with
    // the speed of the machine.
    std::uniform_int_distribution<int64_t> moment(0, 3 * oneSave.count());

    int seen[2] = {0, 0};
    for (int kill = 0; kill < 40; ++kill) {
        // The child sends one byte through this pipe after its first whole save, so the random
        // wait starts only when saving is under way.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves until killed; gives up by itself after ten seconds should the parent be gone.
            close(ready[0]);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (int round = 0; std::chrono::steady_clock::now() < giveUp; ++round) {
                // Round 0 saves the second version, round 1 the first, and so on in turn. The
                // child leaves through _exit, so it never runs the fixture's TearDown, which would
                // delete the folder under the parent.
                if (!(round % 2 ? first : second).Save()) _exit(1);
                if (round == 0 && write(ready[1], "s", 1) != 1) _exit(1);  // one whole save is done
            }
            _exit(2);
        }
        // Kills and reaps the child on every way out of this round.
        struct Reaper {
            pid_t pid;
            int status = 0;
            // A failed ASSERT returns from the test at once, and this destructor then keeps the
            // child from running on.
            ~Reaper() { Reap(); }
            void Reap() {
                // Makes a second call harmless. Without it, kill with pid 0 would signal the whole
                // process group, the test included.
                if (pid <= 0) return;
                ::kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                pid = 0;
            }
        } reaper{child};
        // The parent must close its own writing end: only then does read return 0, and not block,
        // when the child dies before it has saved.
        close(ready[1]);
        char done = 0;
        const bool saved = read(ready[0], &done, 1) == 1;
        close(ready[0]);
        ASSERT_TRUE(saved) << "the child could not save";
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        reaper.Reap();
        // A normal exit status would mean that the child failed or timed out, and that the kill
        // tested nothing.
        ASSERT_TRUE(WIFSIGNALED(reaper.status)) << "the child stopped saving by itself";

        engine::LogCapture log;
        engine::Preferences found;
        // A killed save may leave its temporary file behind. This Open, and the next child's first
        // save, have to work in spite of it.
        ASSERT_TRUE(found.Open(dir.string())) << "torn file after kill " << kill << ": " << log.Lines().at(0).text;
        const bool isFirst = found.All() == versions[0];
        ASSERT_TRUE(isFirst || found.All() == versions[1]) << "after kill " << kill;
        ++seen[isFirst ? 0 : 1];
    }
    // The kills landed all over the child's saves: each version was found now and then.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace
