// The dispatcher: keys, payloads, listener order and changes to the listeners during a dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "mvc/Dispatcher.h"

namespace {

enum class Color { Red = 0, Green = 1 };
// It is found through the type of its argument, so it has to stay in the same namespace as Color.
std::string EnumName(Color c) { return c == Color::Red ? "Red" : "Green"; }
enum class Shape { Circle = 0 };  // no EnumName: logged by number

TEST(KeyTest, EnumKeysOfDifferentTypesDifferEvenWithEqualNumbers) {
    EXPECT_EQ(mvc::Key(Color::Red), mvc::Key(Color::Red));
    // Both values are 0, so the enum's type has to be part of the comparison; otherwise listeners
    // of unrelated enums would share a key.
    EXPECT_FALSE(mvc::Key(Color::Red) == mvc::Key(Shape::Circle));
    EXPECT_FALSE(mvc::Key(Color::Red) == mvc::Key(Color::Green));
    // The names are equal here, "Red" on both sides, so Name serves for display and cannot stand
    // in for comparing keys.
    EXPECT_FALSE(mvc::Key(Color::Red) == mvc::Key("Red"));
    EXPECT_EQ(mvc::Key("UI_SCREENS_SHOW"), mvc::Key(std::string("UI_SCREENS_SHOW")));
    EXPECT_EQ(mvc::Key(Color::Green).Name(), "Green");
    EXPECT_EQ(mvc::Key(Shape::Circle).Name(), "0");
    EXPECT_EQ(mvc::Key("text").Name(), "text");
}

struct DispatcherTest : ::testing::Test {
    mvc::Dispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(DispatcherTest, ListenersRunInOrderWithOrWithoutTheEvent) {
    // AddListener returns a connection that removes the listener when it is destroyed. Release
    // gives up that tie; without it the listener would be gone at the end of this statement.
    dispatcher.AddListener(Color::Red, [&] { calls.push_back("plain"); }).Release();
    dispatcher.AddListener(Color::Red, [&](const mvc::Event& e) {
        const std::string* text = e.PayloadAs<std::string>();
        // The second dispatch carries no payload, so the pointer is null and "none" is written; it
        // has to be tested before it is read.
        calls.push_back("event:" + e.key.Name() + ":" + (text ? *text : "none"));
    }).Release();
    dispatcher.AddListener(Color::Green, [&] { calls.push_back("green"); }).Release();
    dispatcher.Dispatch(Color::Red, "op");
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "event:Red:op", "plain", "event:Red:none"}));
}

TEST_F(DispatcherTest, PayloadOfAnotherTypeReadsAsNull) {
    const int* asInt = nullptr;
    // asInt starts as null and is expected to end as null, so this flag is what proves that the
    // listener ran at all.
    bool seen = false;
    dispatcher.AddListener("k", [&](const mvc::Event& e) {
        seen = true;
        asInt = e.PayloadAs<int>();
    }).Release();
    dispatcher.Dispatch("k", std::string("7"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(asInt, nullptr);
}

TEST_F(DispatcherTest, RemovedByItsConnectionOnly) {
    engine::Connection a = dispatcher.AddListener(Color::Red, [&] { calls.push_back("a"); });
    engine::Connection b = dispatcher.AddListener(Color::Red, [&] { calls.push_back("b"); });
    // Only the listener behind this connection goes, although both share a key; the second call
    // must leave b alone.
    a.Disconnect();
    a.Disconnect();  // twice: ignored
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(dispatcher.ListenerCount(Color::Red), 1u);
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(b.connected());
}

TEST_F(DispatcherTest, ListenerStopsWhenItsConnectionGoesOutOfScope) {
    {
        // The named connection holds the listener for the length of the block, so the first
        // dispatch reaches it and the one after the block does not.
        engine::Connection scoped = dispatcher.AddListener(Color::Red, [&] { calls.push_back("scoped"); });
        dispatcher.Dispatch(Color::Red);
    }
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));
    EXPECT_EQ(dispatcher.ListenerCount(Color::Red), 0u);
}

TEST_F(DispatcherTest, AddedDuringDispatchWaitsForTheNextOne) {
    dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("first");
        // The size test adds the late listener just once. In the first dispatch the size is 1 and
        // it is added but not run; in the second the size is already 2, so nothing more is added
        // and "late" follows "first".
        if (calls.size() == 1) dispatcher.AddListener(Color::Red, [&] { calls.push_back("late"); }).Release();
    }).Release();
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(DispatcherTest, RemovedDuringDispatchIsSkipped) {
    // It is declared empty before the first listener because that lambda captures it by reference,
    // and is filled once the second listener exists.
    engine::Connection second;
    engine::Connection first = dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("first");
        // This runs before the second listener's turn, so the dispatch has to notice removals
        // while it goes through its listeners. In the next dispatch the call repeats on a
        // connection already cut.
        second.Disconnect();
    });
    second = dispatcher.AddListener(Color::Red, [&] { calls.push_back("second"); });
    dispatcher.Dispatch(Color::Red);
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(DispatcherTest, ListenerRemovingItselfAndNestedDispatch) {
    engine::Connection self;
    self = dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("once");
        // The lambda goes on using its captures after cutting its own connection, so the
        // dispatcher must keep the function alive until the call returns.
        self.Disconnect();
        dispatcher.Dispatch(Color::Green);
    });
    dispatcher.AddListener(Color::Green, [&] { calls.push_back("green"); }).Release();
    dispatcher.Dispatch(Color::Red);
    dispatcher.Dispatch(Color::Red);
    // The second dispatch of Red adds nothing: the listener that also triggered Green has gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "green"}));
}

TEST_F(DispatcherTest, ThrowingListenerIsLoggedAndTheOthersRun) {
    engine::LogCapture log;
    dispatcher.AddListener(Color::Red, [] { throw std::runtime_error("boom"); }).Release();
    // It is registered after the throwing listener, so its entry shows that the exception did not
    // end the loop.
    dispatcher.AddListener(Color::Red, [&] { calls.push_back("after"); }).Release();
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Count("[mvc::Dispatcher::Dispatch(Red)] Unhandled exception: boom"), 1);
}

TEST_F(DispatcherTest, KeyWithoutCommandOrListenerDoesNothing) {
    // The capture starts before the dispatch, so even a warning about an unknown key would fail
    // the test.
    engine::LogCapture log;
    dispatcher.Dispatch("nobody");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
