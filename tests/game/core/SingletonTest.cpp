// Singleton: one instance per type, made on first request, forgotten by Reset and ResetAll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace {

// The structs below append their name with + or - to one shared list when they are constructed or
// destroyed. A test compares that list with the exact order it expects, which checks creation,
// destruction and their sequence in one step. The list outlives each test, so the fixture brings
// it back to empty.
std::vector<std::string> g_events;

struct Plain {
    Plain() { g_events.push_back("Plain+"); }
    ~Plain() { g_events.push_back("Plain-"); }
    int value = 0;
};

struct Other {
    Other() { g_events.push_back("Other+"); }
    ~Other() { g_events.push_back("Other-"); }
};

// Asks for another instance while it is being made.
struct Dependent {
    // The reference is bound in the initialiser list, so a missing Plain is complete and logged
    // before this body logs.
    Dependent() : plain(Singleton::Get<Plain>()) { g_events.push_back("Dependent+"); }
    ~Dependent() { g_events.push_back("Dependent-"); }
    Plain& plain;
};

struct SingletonTest : ::testing::Test {
    void SetUp() override {
        // ResetAll comes first: destructors it runs still log, and the clear then drops those
        // entries.
        Singleton::ResetAll();
        g_events.clear();
    }
    void TearDown() override { Singleton::ResetAll(); }
};

TEST_F(SingletonTest, GetMakesOneInstancePerTypeOnFirstRequest) {
    EXPECT_FALSE(Singleton::Has<Plain>());
    Plain& a = Singleton::Get<Plain>();
    a.value = 7;
    Plain& b = Singleton::Get<Plain>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.value, 7);
    EXPECT_TRUE(Singleton::Has<Plain>());
    EXPECT_FALSE(Singleton::Has<Other>());
    // One entry after two requests: the second Get constructed nothing.
    EXPECT_EQ(g_events, std::vector<std::string>{"Plain+"});
}

TEST_F(SingletonTest, ResetForgetsOnlyThatType) {
    Singleton::Get<Plain>().value = 7;
    Singleton::Get<Other>();
    Singleton::Reset<Plain>();
    Singleton::Reset<Plain>();  // nothing left to forget
    EXPECT_FALSE(Singleton::Has<Plain>());
    EXPECT_TRUE(Singleton::Has<Other>());
    EXPECT_EQ(Singleton::Get<Plain>().value, 0);  // a fresh instance
    // A single Plain- shows that the second Reset destroyed nothing.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Plain+", "Other+", "Plain-", "Plain+"}));
}

TEST_F(SingletonTest, ConstructorMayAskForOtherInstancesAndResetAllGoesNewestFirst) {
    Singleton::Get<Other>();
    Dependent& d = Singleton::Get<Dependent>();
    // Compared before ResetAll, which leaves d and its reference dangling.
    EXPECT_EQ(&d.plain, &Singleton::Get<Plain>());
    Singleton::ResetAll();
    EXPECT_FALSE(Singleton::Has<Other>());
    EXPECT_FALSE(Singleton::Has<Plain>());
    EXPECT_FALSE(Singleton::Has<Dependent>());
    // Plain was registered before Dependent, whose constructor finished last.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Other+", "Plain+", "Dependent+", "Dependent-", "Plain-", "Other-"}));
}

}  // namespace
