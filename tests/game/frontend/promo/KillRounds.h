#pragma once
// The kill tests' rounds: a job in a child process killed at a random moment, and the check that
// the restarted content is the old or the new, whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "PromoFixture.h"

namespace promo_test {

// Runs a job in a child process (which leaves with _exit). The first round lets it end and takes
// its span; each later one kills it at a random moment up to 1.1 spans in.
struct RandomKiller {
    explicit RandomKiller(unsigned seed) : random(seed) {}

    // True when the child was killed (rather than done first).
    bool Round(int round, const std::function<void()>& job) {
        std::fflush(nullptr);
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return false;
        }
        if (child == 0) {
            engine::Log::SetStderr(false);
            job();
            _exit(0);
        }
        const auto started = std::chrono::steady_clock::now();
        int status = 0;
        if (round == 0) {
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the job did not end well";
            spanMicros = static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, spanMicros * 11 / 10)(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    std::mt19937 random;
    int spanMicros = 0;
};

// After a restart `service` read the installed folder: it holds `oldTree` with its ETag, or the
// whole of `entries` (their "Data/" left off) with `newETag`. Counts which.
inline void ExpectOldOrNewWhole(PromoFixture& f, const std::map<std::string, std::string>& oldTree, const std::map<std::string, std::string>& entries,
                                const std::string& newETag, int round, int& sawOld, int& sawNew) {
    auto tree = Tree(f.current());
    if (tree == oldTree) {
        ++sawOld;
        EXPECT_EQ(f.service->currentETag, oldTree.at("etag"));
        return;
    }
    ASSERT_EQ(tree.size(), entries.size() + 1) << "round " << round << ": neither the old nor the whole new content";
    for (const auto& [name, bytes] : entries) ASSERT_EQ(tree[name.substr(5)], bytes) << name;
    EXPECT_EQ(f.service->currentETag, newETag);
    ++sawNew;
}

// The kills fell both before and after the install: each outcome was seen (and recorded).
inline void ExpectBothSeen(int sawOld, int sawNew) {
    ::testing::Test::RecordProperty("old", sawOld);
    ::testing::Test::RecordProperty("new", sawNew);
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

}  // namespace promo_test
