// Signals changed while they are raised: handlers added then wait for the next raise, handlers
// removed then are skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    int tokenA = 0, tokenB = 0, tokenC = 0;

    explicit SignalFixture(Change change) {
        tokenA = signal.Connect([this](int n) { Note(calls, "a", n); });
        tokenB = signal.Connect([this, change, once = std::make_shared<bool>(false)](int n) {
            Note(calls, "b", n);
            if (*once) return;
            *once = true;
            switch (change) {
                case Change::ConnectNew:
                    signal.Connect([this](int m) { Note(calls, "new", m); });
                    break;
                case Change::DisconnectEarlier: signal.Disconnect(tokenA); break;
                case Change::DisconnectLater: signal.Disconnect(tokenC); break;
                case Change::DisconnectSelf: signal.Disconnect(tokenB); break;
                case Change::DisconnectAll: signal.DisconnectAll(); break;
            }
            Note(calls, "b-done", n);  // its own state outlives a self-removal
        });
        tokenC = signal.Connect([this](int n) { Note(calls, "c", n); });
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
        for (int i = 0; i < 200; ++i) signal.Connect([&] { ++newCalls; });
    });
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
    int tokenLast = 0;
    signal.Connect([&](int depth) {
        Note(calls, "first", depth);
        if (depth == 0) {
            signal.Disconnect(tokenLast);
            signal.Raise(1);
        }
    });
    tokenLast = signal.Connect([&](int depth) { Note(calls, "last", depth); });
    signal.Raise(0);
    EXPECT_EQ(calls, "first0 first1 ");
    EXPECT_EQ(signal.Count(), 1u);
}

}  // namespace
