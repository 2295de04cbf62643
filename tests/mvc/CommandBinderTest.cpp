// Command bindings: binding order, one-off bindings, a fresh command per dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "mvc/Context.h"

namespace {

enum class Ev { A = 0, B = 1 };

// The fixture owns the journal and binds it by reference, so what a command writes here can still
// be read after that command has been destroyed.
struct Journal {
    std::vector<std::string> calls;
    int made = 0;
    int alive = 0;
    // The addresses outlive their commands, so they are only counted: a new command may be
    // allocated where a dropped one lay, and equal addresses would prove nothing.
    std::vector<const void*> instances;
};

// Each N makes a distinct command type, so several can be bound to one key and told apart by the
// number in their entries.
template <int N>
class Recorder : public mvc::Command {
public:
    explicit Recorder(mvc::Injector& injector) : _journal(injector.Get<Journal>()) {
        ++_journal.made;
        ++_journal.alive;
        _journal.calls.push_back("make" + std::to_string(N));
    }
    ~Recorder() override {
        --_journal.alive;
        _journal.calls.push_back("drop" + std::to_string(N));
    }
    void Execute() override {
        // A fresh object still has executed == false and writes "run1"; the suffix "again" can
        // only come from an object that is executed a second time.
        _journal.calls.push_back("run" + std::to_string(N) + (executed ? "again" : ""));
        executed = true;
        _journal.instances.push_back(this);
        // A dispatch without a payload gives null here and adds no entry, which is why some
        // expected lists have three entries per command and others four.
        if (const std::string* text = event().template PayloadAs<std::string>()) _journal.calls.push_back("payload:" + *text);
    }
    bool executed = false;

private:
    Journal& _journal;
};

// Dispatches its own key again from inside its execution.
class Reentrant : public mvc::Command {
public:
    explicit Reentrant(mvc::Injector& injector) : _journal(injector.Get<Journal>()) {}
    void Execute() override {
        _journal.calls.push_back("reentrant");
        // The entry is pushed before the size is tested, so an empty journal gives five runs:
        // sizes 1 to 4 dispatch again and size 5 stops. Without the limit a lasting binding would
        // recurse without end.
        if (_journal.calls.size() < 5) dispatcher().Dispatch(event().key);
    }

private:
    Journal& _journal;
};

// It has no constructor taking an injector, so binding it also covers commands that are made
// without one.
class Throwing : public mvc::Command {
public:
    void Execute() override { throw std::runtime_error("broken"); }
};

// Binds another command to A while A is being dispatched.
class Binder : public mvc::Command {
public:
    explicit Binder(mvc::Injector& injector) : _context(injector.Get<mvc::Context>()) {}
    void Execute() override { _context.commandBinder().Bind(Ev::A).To<Recorder<9>>(); }

private:
    mvc::Context& _context;
};

// Member order matters: the journal is declared before the context and so destroyed after it, and
// commands comes last because it is initialised from the context.
struct CommandBinderTest : ::testing::Test {
    CommandBinderTest() { context.injector().BindReference(journal); }
    Journal journal;
    mvc::Context context;
    mvc::CommandBinder& commands = context.commandBinder();
};

TEST_F(CommandBinderTest, CommandsRunInBindingOrderEachMadeRunAndDroppedInTurn) {
    commands.Bind(Ev::A).To<Recorder<1>>().To<Recorder<2>>();
    commands.Bind(Ev::A).To<Recorder<3>>();
    context.dispatcher().Dispatch(Ev::A, "x");
    // A command is dropped before the next one is made, so two never overlap. The second Bind on
    // the same key appends its command and does not replace the first two.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make1", "run1", "payload:x", "drop1", "make2", "run2", "payload:x", "drop2",
                                                       "make3", "run3", "payload:x", "drop3"}));
    EXPECT_EQ(journal.alive, 0);
}

TEST_F(CommandBinderTest, EveryDispatchMakesAFreshCommand) {
    commands.Bind(Ev::A).To<Recorder<1>>();
    for (int i = 0; i < 3; ++i) context.dispatcher().Dispatch(Ev::A);
    EXPECT_EQ(journal.made, 3);
    EXPECT_EQ(journal.instances.size(), 3u);
    // This relies on the executed flag of Recorder and not on the stored addresses.
    for (auto& call : journal.calls) EXPECT_NE(call, "run1again");  // never the same object twice
    EXPECT_EQ(journal.alive, 0);
}

TEST_F(CommandBinderTest, OneOffBindingRunsOnceOthersStay) {
    // Once covers the whole chain and not just the last To: after the first dispatch both 1 and 2
    // are gone, and only the separately bound 3 is counted.
    commands.Bind(Ev::A).To<Recorder<1>>().To<Recorder<2>>().Once();
    commands.Bind(Ev::A).To<Recorder<3>>();
    context.dispatcher().Dispatch(Ev::A);
    journal.calls.clear();
    context.dispatcher().Dispatch(Ev::A);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make3", "run3", "drop3"}));
    EXPECT_EQ(commands.BindingCount(Ev::A), 1u);
}

TEST_F(CommandBinderTest, OneOffBindingIsGoneBeforeANestedDispatchOfItsKey) {
    commands.Bind(Ev::A).To<Reentrant>().Once();
    context.dispatcher().Dispatch(Ev::A);
    // A single entry shows that the binding was removed before Execute ran. Were it removed
    // afterwards, the nested dispatch would find it again and the journal would grow.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"reentrant"}));
}

TEST_F(CommandBinderTest, RepeatedBindingRunsEveryTimeAlsoNested) {
    commands.Bind(Ev::B).To<Reentrant>();
    context.dispatcher().Dispatch(Ev::B);
    EXPECT_EQ(journal.calls.size(), 5u);
}

TEST_F(CommandBinderTest, BindingMadeDuringADispatchWaitsForTheNext) {
    commands.Bind(Ev::A).To<Binder>().Once();
    context.dispatcher().Dispatch(Ev::A);
    // The first dispatch runs only Binder, which writes nothing; an entry here would mean that the
    // new binding had joined the dispatch already under way.
    EXPECT_TRUE(journal.calls.empty());
    context.dispatcher().Dispatch(Ev::A);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make9", "run9", "drop9"}));
}

TEST_F(CommandBinderTest, FailingCommandIsLoggedAndTheNextStillRuns) {
    engine::LogCapture log;
    commands.Bind(Ev::A).To<Throwing>().To<Recorder<2>>();
    context.dispatcher().Dispatch(Ev::A);
    // Throwing does not touch the journal, so the one command made is Recorder<2>, which follows
    // the failing one in the same chain.
    EXPECT_EQ(journal.made, 1);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make2", "run2", "drop2"}));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("[Throwing::Execute] Unhandled exception: broken"), 1);
}

TEST_F(CommandBinderTest, CommandsRunBeforeListeners) {
    // The listener is added before the command is bound, so the expected order cannot come from
    // the order of registration. Release keeps the listener after the temporary connection is
    // gone.
    context.dispatcher().AddListener(Ev::A, [&] { journal.calls.push_back("listener"); }).Release();
    commands.Bind(Ev::A).To<Recorder<1>>();
    context.dispatcher().Dispatch(Ev::A);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make1", "run1", "drop1", "listener"}));
}

// Start maps the bindings, then fires the start event once.
class StartingContext : public mvc::Context {
public:
    // The journal must be bound before Start, because the start command asks for it in its
    // constructor. The second Start must not lead to another run. Calling Start here reaches this
    // class's MapBindings, as the base part is already built.
    explicit StartingContext(Journal& journal) {
        injector().BindReference(journal);
        Start();
        Start();
    }

protected:
    void MapBindings() override { commandBinder().Bind(mvc::ContextEvent::START).To<Recorder<7>>().Once(); }
};

TEST(ContextStartTest, StartEventRunsTheStartCommandOnce) {
    Journal journal;
    StartingContext context(journal);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"make7", "run7", "drop7"}));
    // The binding was used up by Start, so firing the event by hand finds no command and the count
    // stays at 1.
    context.dispatcher().Dispatch(mvc::ContextEvent::START);
    EXPECT_EQ(journal.made, 1);
}

}  // namespace
