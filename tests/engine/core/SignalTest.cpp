// Signals and their connections: a handler lives as long as its connection (or its signal, once
// released), and changes to the handlers during a raise follow the dispatch rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace {

using engine::Connection;
using engine::Signal;

struct SignalTest : ::testing::Test {
    Signal<const std::string&> signal;
    std::vector<std::string> calls;
    Connection Note(std::string name) {
        return signal.Connect([this, name](const std::string& what) { calls.push_back(name + ":" + what); });
    }
};

TEST_F(SignalTest, RaisingWithoutHandlersIsSafe) {
    signal.Raise("x");
    EXPECT_EQ(signal.Count(), 0u);
}

TEST_F(SignalTest, AHandlerLivesAsLongAsItsConnection) {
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

TEST_F(SignalTest, MovedConnectionsKeepTheHandlerAndAssigningDisconnectsTheOldOne) {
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

TEST_F(SignalTest, ReleasedHandlersStayForTheSignalsLife) {
    Note("released").Release();
    signal.Raise("1");
    signal.DisconnectAll();
    signal.Raise("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"released:1"}));
}

TEST_F(SignalTest, ConnectionsOutliveTheirSignalSafely) {
    Connection survivor;
    {
        Signal<> shortLived;
        survivor = shortLived.Connect([] {});
        EXPECT_TRUE(survivor.connected());
    }
    EXPECT_FALSE(survivor.connected());
    survivor.Disconnect();  // nothing left to disconnect: harmless
}

TEST_F(SignalTest, HandlersAddedDuringARaiseWaitAndRemovedOnesAreSkipped) {
    Connection late, second, self;
    Connection first = signal.Connect([&](const std::string& what) {
        calls.push_back("first:" + what);
        if (!late.connected()) late = Note("late");
        second.Disconnect();
    });
    second = Note("second");
    self = signal.Connect([&](const std::string& what) {
        calls.push_back("self:" + what);
        self.Disconnect();
        signal.Raise("nested");  // a raise inside a raise follows the same rules
    });
    signal.Raise("1");
    signal.Raise("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "self:1", "first:nested", "late:nested", "first:2", "late:2"}));
}

}  // namespace
