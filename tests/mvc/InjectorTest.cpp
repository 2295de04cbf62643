// The injector: lazily made single instances, given instances, and the error for unbound types.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "mvc/Injector.h"

namespace {

struct Counter {
    Counter() { ++made; }
    // The count is shared by every test in the process, so a test that checks it has to reset it
    // first.
    static inline int made = 0;
    int value = 0;
};

struct Unbound {};

// It keeps a reference and not a copy, so the counter must live as long as this object is used.
struct NeedsCounter {
    explicit NeedsCounter(mvc::Injector& injector) : counter(injector.Get<Counter>()) {}
    Counter& counter;
};

struct Loop {
    // It asks for its own type while it is still being constructed, when no finished instance can
    // be returned yet.
    explicit Loop(mvc::Injector& injector) { injector.Get<Loop>(); }
};

TEST(InjectorTest, SingleInstanceIsMadeOnFirstRequestAndShared) {
    Counter::made = 0;
    mvc::Injector injector;
    injector.BindSingleton<Counter>();
    EXPECT_TRUE(injector.Has<Counter>());
    // Neither binding the type nor asking Has constructs it; the first Get does.
    EXPECT_EQ(Counter::made, 0);
    Counter& a = injector.Get<Counter>();
    a.value = 5;
    EXPECT_EQ(&injector.Get<Counter>(), &a);
    EXPECT_EQ(Counter::made, 1);
}

TEST(InjectorTest, GivenInstanceIsReturnedAsItIs) {
    mvc::Injector injector;
    auto shared = std::make_shared<Counter>();
    injector.BindInstance(shared);
    EXPECT_EQ(&injector.Get<Counter>(), shared.get());
    Counter local;
    injector.BindReference(local);  // rebinding replaces
    // The same type now yields the other object: the last binding wins and the shared instance is
    // no longer returned.
    EXPECT_EQ(&injector.Get<Counter>(), &local);
}

TEST(InjectorTest, ConstructorTakesWhatItNeedsFromTheInjector) {
    mvc::Injector injector;
    injector.BindSingleton<Counter>();
    injector.BindSingleton<NeedsCounter>();
    // The addresses match whichever Get is evaluated first, because both paths lead to the one
    // shared Counter.
    EXPECT_EQ(&injector.Get<NeedsCounter>().counter, &injector.Get<Counter>());
}

TEST(InjectorTest, UnboundTypeThrowsWithItsNameAndLogs) {
    engine::LogCapture log;
    mvc::Injector injector;
    try {
        injector.Get<Unbound>();
        FAIL() << "no exception";
    } catch (const mvc::InjectionError& e) {
        // Only a part of the message is compared, so whatever surrounds the type's name does not
        // matter.
        EXPECT_NE(std::string(e.what()).find("Unbound"), std::string::npos) << e.what();
    }
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("[mvc::Injector::Get] No binding for type "));
    EXPECT_TRUE(log.Contains("Unbound"));
}

TEST(InjectorTest, UnbindForgetsTheType) {
    mvc::Injector injector;
    injector.BindSingleton<Counter>();
    injector.Unbind<Counter>();
    EXPECT_FALSE(injector.Has<Counter>());
    EXPECT_THROW(injector.Get<Counter>(), mvc::InjectionError);
}

TEST(InjectorTest, TypeThatNeedsItselfIsAnErrorNotARecursion) {
    mvc::Injector injector;
    injector.BindSingleton<Loop>();
    // The inner Get throws, and since the constructor does not catch it, the error reaches the
    // outer caller.
    EXPECT_THROW(injector.Get<Loop>(), mvc::InjectionError);
}

}  // namespace
