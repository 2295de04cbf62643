// Crash consistency of the stored player state: a child process saves the record in a loop and
// is killed at random moments; every restart must find the record of the last finished save or
// of the one in flight, never a torn file or an older record.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/StorageService.h"
#include "game/core/UserState.h"

namespace {

// The child: reads the stored record, then saves it again and again, one more session and one
// more collected item each time, reporting the number of every finished save on `report`.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Preferences::Shared().Open(folder);
    StorageService storage;
    UserState state;
    if (auto text = storage.Load(UserState::STORAGE_ID)) state = UserState::FromJson(*text);
    for (;;) {
        ++state.sessions;
        state.AddItemToCollection("item_" + std::to_string(state.sessions), "room_" + std::to_string(state.sessions % 12));
        storage.Save(UserState::STORAGE_ID, state.ToJson());
        int32_t done = state.sessions;
        if (::write(report, &done, sizeof done) != sizeof done) ::_exit(1);
    }
}

TEST(PlayerStateCrashTest, EveryRestartFindsTheLastSavedOrTheNextRecord) {
    TempFolder folder;
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    const int KILLS = 250;
    int32_t stored = 0;  // sessions of the record found at the last restart
    int inFlight = 0;    // restarts that found the save that was under way when killed
    for (int kill = 0; kill < KILLS; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveUntilKilled(folder.path.string(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Once the child has finished one save (so every run moves the record on), it is killed
        // at a random moment of the saves that follow.
        int32_t acknowledged = stored;
        ASSERT_EQ(::read(pipeFds[0], &acknowledged, sizeof acknowledged), static_cast<ssize_t>(sizeof acknowledged));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself at kill " << kill;
        for (int32_t n; ::read(pipeFds[0], &n, sizeof n) == sizeof n;) acknowledged = n;
        ::close(pipeFds[0]);

        SCOPED_TRACE("kill " + std::to_string(kill));
        engine::Preferences restarted;
        ASSERT_TRUE(restarted.Open(folder.path.string())) << "the preferences file was torn";
        ASSERT_FALSE(std::filesystem::exists(folder.path / "preferences.json.broken"));
        UserState found = UserState::FromJson(restarted.GetString("BRX_user_state"));
        ASSERT_TRUE(found.sessions == acknowledged || found.sessions == acknowledged + 1)
            << "found the record of save " << found.sessions << " after save " << acknowledged << " had finished";
        ASSERT_GE(found.sessions, stored);
        inFlight += found.sessions == acknowledged + 1;
        // The record is whole: one collected item for each save.
        size_t items = 0;
        for (const UserState::Collection& c : found.collections) items += c.collectedItems.size();
        ASSERT_EQ(items, static_cast<size_t>(found.sessions));
        stored = found.sessions;
    }
    EXPECT_GE(stored, KILLS);  // one save at least per run, most runs many
    RecordProperty("kills", KILLS);
    RecordProperty("restartsThatFoundTheSaveInFlight", inFlight);
}

}  // namespace
