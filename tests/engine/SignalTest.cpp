// Signals changed while they are raised: handlers added then wait for the next raise, handlers
// removed then are skipped; and their connections: a handler lives as long as its connection
// (or its signal, once released).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace {

// Appends "<who><n> " to the record of calls.
void Note(std::string& calls, const char* who, int n) {
    calls += who;
    calls += std::to_string(n);
    calls += ' ';
}

// Three handlers "a", "b" and "c" on one signal; "b" changes the signal the first time it runs.
struct SignalFixture {
    enum class Change { ConnectNew, DisconnectEarlier, DisconnectLater, DisconnectSelf, DisconnectAll };
    engine::Signal<int> signal;
    std::string calls;
    engine::Connection a, b, c;

    explicit SignalFixture(Change change) {
        a = signal.Connect([this](int n) { Note(calls, "a", n); });
        b = signal.Connect([this, change, once = std::make_shared<bool>(false)](int n) {
            Note(calls, "b", n);
            if (*once) return;
            *once = true;
            switch (change) {
                case Change::ConnectNew:
                    signal.Connect([this](int m) { Note(calls, "new", m); }).Release();
                    break;
                case Change::DisconnectEarlier: a.Disconnect(); break;
                case Change::DisconnectLater: c.Disconnect(); break;
                case Change::DisconnectSelf: b.Disconnect(); break;
                case Change::DisconnectAll: signal.DisconnectAll(); break;
            }
            Note(calls, "b-done", n);  // its own state outlives a self-removal
        });
        c = signal.Connect([this](int n) { Note(calls, "c", n); });
    }
};

TEST(SignalTest, ChangesDuringARaiseTakeEffectAsTheContractSays) {
    using Change = SignalFixture::Change;
    struct Case { const char* name; Change change; const char* calls; size_t countAfter; };
    const Case cases[] = {
        {"connected during the raise: not in it, in the next", Change::ConnectNew, "a1 b1 b-done1 c1 a2 b2 c2 new2 ", 4},
        {"an earlier handler removed: it already ran", Change::DisconnectEarlier, "a1 b1 b-done1 c1 b2 c2 ", 2},
        {"a later handler removed: skipped at once", Change::DisconnectLater, "a1 b1 b-done1 a2 b2 ", 2},
        {"removing itself", Change::DisconnectSelf, "a1 b1 b-done1 c1 a2 c2 ", 2},
        {"removing all", Change::DisconnectAll, "a1 b1 b-done1 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignalFixture f(c.change);
        f.signal.Raise(1);
        f.signal.Raise(2);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(f.signal.Count(), c.countAfter);
    }
}

TEST(SignalTest, ManyHandlersConnectedDuringARaiseWaitForTheNextOne) {
    // Enough new handlers to move the handler list in memory while it is walked.
    engine::Signal<> signal;
    int newCalls = 0, raises = 0;
    signal.Connect([&] {
        ++raises;
        for (int i = 0; i < 200; ++i) signal.Connect([&] { ++newCalls; }).Release();
    }).Release();
    signal.Raise();
    EXPECT_EQ(newCalls, 0);
    signal.Raise();
    EXPECT_EQ(newCalls, 200);  // the 200 added in this raise wait again
    EXPECT_EQ(raises, 2);
    EXPECT_EQ(signal.Count(), 401u);
}

TEST(SignalTest, AHandlerRaisingTheSignalAgainSeesTheRemovalsOfTheOuterRaise) {
    engine::Signal<int> signal;
    std::string calls;
    engine::Connection last;
    engine::Connection first = signal.Connect([&](int depth) {
        Note(calls, "first", depth);
        if (depth == 0) {
            last.Disconnect();
            signal.Raise(1);
        }
    });
    last = signal.Connect([&](int depth) { Note(calls, "last", depth); });
    signal.Raise(0);
    EXPECT_EQ(calls, "first0 first1 ");
    EXPECT_EQ(signal.Count(), 1u);
}

using engine::Connection;
using engine::Signal;

struct ConnectionTest : ::testing::Test {
    Signal<const std::string&> signal;
    std::vector<std::string> calls;
    Connection Note(std::string name) {
        return signal.Connect([this, name](const std::string& what) { calls.push_back(name + ":" + what); });
    }
};

TEST_F(ConnectionTest, RaisingWithoutHandlersIsSafe) {
    signal.Raise("x");
    EXPECT_EQ(signal.Count(), 0u);
}

TEST_F(ConnectionTest, AHandlerLivesAsLongAsItsConnection) {
    Connection kept = Note("kept");
    {
        Connection scoped = Note("scoped");
        signal.Raise("1");
    }
    signal.Raise("2");
    Note("discarded").Disconnect();  // a connection never held disconnects at once
    signal.Raise("3");
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:1", "scoped:1", "kept:2", "kept:3"}));
    EXPECT_EQ(signal.Count(), 1u);
}

TEST_F(ConnectionTest, MovedConnectionsKeepTheHandlerAndAssigningDisconnectsTheOldOne) {
    Connection a = Note("a");
    Connection moved = std::move(a);
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(moved.connected());
    moved = Note("b");  // the handler "a" goes
    signal.Raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:x"}));
    std::vector<Connection> many;
    for (const char* name : {"m0", "m1", "m2"}) many.push_back(Note(name));
    EXPECT_EQ(signal.Count(), 4u);
    many.clear();
    EXPECT_EQ(signal.Count(), 1u);
}

TEST_F(ConnectionTest, ReleasedHandlersStayForTheSignalsLife) {
    Note("released").Release();
    signal.Raise("1");
    signal.DisconnectAll();
    signal.Raise("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"released:1"}));
}

TEST_F(ConnectionTest, ConnectionsOutliveTheirSignalSafely) {
    Connection survivor;
    {
        Signal<> shortLived;
        survivor = shortLived.Connect([] {});
        EXPECT_TRUE(survivor.connected());
    }
    EXPECT_FALSE(survivor.connected());
    survivor.Disconnect();  // nothing left to disconnect: harmless
}

}  // namespace
