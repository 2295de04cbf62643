#pragma once
// CommandBinder: binds event keys to commands. One binding holds one or more commands, run in
// the order given; several bindings on one key run in binding order. A one-off binding is
// removed when it is first used. Every dispatch makes fresh command objects, one after another:
// made, executed, discarded.
//
//   commands.Bind(EventId::INIT_USER).To<InitUserCommand>();
//   commands.Bind(GameContextEvent::INIT).To<BindServices>().To<BindModels>().Once();
//
// A command that throws is logged as an error; the commands after it still run.

#include <memory>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "mvc/Command.h"
#include "mvc/Injector.h"
#include "mvc/Key.h"

namespace mvc {

class CommandBinder {
public:
    class Binding {
    public:
        // Appends a command type to this binding.
        template <class C> Binding& To() {
            static_assert(std::is_base_of_v<Command, C>, "commands derive from mvc::Command");
            _commands.push_back({&MakeCommand<C>, &typeid(C)});
            return *this;
        }
        // Marks the binding one-off: it is removed when its event is first dispatched.
        Binding& Once() { _once = true; return *this; }
        bool isOnce() const { return _once; }
        size_t CommandCount() const { return _commands.size(); }

    private:
        friend class CommandBinder;
        using Factory = std::unique_ptr<Command> (*)(Injector&);
        struct Entry { Factory make; const std::type_info* type; };
        template <class C> static std::unique_ptr<Command> MakeCommand(Injector& injector) {
            if constexpr (std::is_constructible_v<C, Injector&>) return std::make_unique<C>(injector);
            else return std::make_unique<C>();
        }
        std::vector<Entry> _commands;
        bool _once = false;
        bool _live = true;
    };

    CommandBinder(Injector& injector, Dispatcher& dispatcher);
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // Adds a new binding on `key`, after the bindings already there.
    Binding& Bind(const Key& key);
    // Removes every binding on `key`.
    void Unbind(const Key& key);
    // Number of live bindings on `key`.
    size_t BindingCount(const Key& key) const;

    // Runs the commands bound to the event's key (the dispatcher calls this).
    void Trigger(const Event& event);

private:
    using BindingList = std::vector<std::shared_ptr<Binding>>;
    void Compact();

    Injector& _injector;
    Dispatcher& _dispatcher;
    std::unordered_map<Key, BindingList, KeyHash> _bindings;
    int _triggering = 0;
};

}  // namespace mvc
