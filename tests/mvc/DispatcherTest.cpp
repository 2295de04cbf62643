// The dispatcher: keys, payloads, listener order and changes to the listeners during a dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "mvc/Dispatcher.h"

namespace {

enum class Color { Red = 0, Green = 1 };
std::string EnumName(Color c) { return c == Color::Red ? "Red" : "Green"; }
enum class Shape { Circle = 0 };  // no EnumName: logged by number

TEST(KeyTest, EnumKeysOfDifferentTypesDifferEvenWithEqualNumbers) {
    EXPECT_EQ(mvc::Key(Color::Red), mvc::Key(Color::Red));
    EXPECT_FALSE(mvc::Key(Color::Red) == mvc::Key(Shape::Circle));
    EXPECT_FALSE(mvc::Key(Color::Red) == mvc::Key(Color::Green));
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
    dispatcher.AddListener(Color::Red, [&] { calls.push_back("plain"); });
    dispatcher.AddListener(Color::Red, [&](const mvc::Event& e) {
        const std::string* text = e.PayloadAs<std::string>();
        calls.push_back("event:" + e.key.Name() + ":" + (text ? *text : "none"));
    });
    dispatcher.AddListener(Color::Green, [&] { calls.push_back("green"); });
    dispatcher.Dispatch(Color::Red, "op");
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "event:Red:op", "plain", "event:Red:none"}));
}

TEST_F(DispatcherTest, PayloadOfAnotherTypeReadsAsNull) {
    const int* asInt = nullptr;
    bool seen = false;
    dispatcher.AddListener("k", [&](const mvc::Event& e) {
        seen = true;
        asInt = e.PayloadAs<int>();
    });
    dispatcher.Dispatch("k", std::string("7"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(asInt, nullptr);
}

TEST_F(DispatcherTest, RemovedByTokenOnly) {
    auto a = dispatcher.AddListener(Color::Red, [&] { calls.push_back("a"); });
    dispatcher.AddListener(Color::Red, [&] { calls.push_back("b"); });
    dispatcher.RemoveListener(a);
    dispatcher.RemoveListener(a);      // twice: ignored
    dispatcher.RemoveListener(12345);  // unknown: ignored
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(dispatcher.ListenerCount(Color::Red), 1u);
}

TEST_F(DispatcherTest, AddedDuringDispatchWaitsForTheNextOne) {
    dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("first");
        if (calls.size() == 1) dispatcher.AddListener(Color::Red, [&] { calls.push_back("late"); });
    });
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(DispatcherTest, RemovedDuringDispatchIsSkipped) {
    mvc::Dispatcher::Token second = 0;
    dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("first");
        dispatcher.RemoveListener(second);
    });
    second = dispatcher.AddListener(Color::Red, [&] { calls.push_back("second"); });
    dispatcher.Dispatch(Color::Red);
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(DispatcherTest, ListenerRemovingItselfAndNestedDispatch) {
    mvc::Dispatcher::Token self = 0;
    self = dispatcher.AddListener(Color::Red, [&] {
        calls.push_back("once");
        dispatcher.RemoveListener(self);
        dispatcher.Dispatch(Color::Green);
    });
    dispatcher.AddListener(Color::Green, [&] { calls.push_back("green"); });
    dispatcher.Dispatch(Color::Red);
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "green"}));
}

TEST_F(DispatcherTest, ThrowingListenerIsLoggedAndTheOthersRun) {
    engine::LogCapture log;
    dispatcher.AddListener(Color::Red, [] { throw std::runtime_error("boom"); });
    dispatcher.AddListener(Color::Red, [&] { calls.push_back("after"); });
    dispatcher.Dispatch(Color::Red);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains("A listener of Red failed: boom"));
}

TEST_F(DispatcherTest, KeyWithoutCommandOrListenerDoesNothing) {
    engine::LogCapture log;
    dispatcher.Dispatch("nobody");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
