/*
 * Maps event keys to lists of bindings and, when an event is triggered, runs their commands in the
 * order they were bound. Each command object is created for one run and destroyed right after it.
 * Removal takes two steps: a binding is marked as not live, and Compact erases it once _triggering
 * shows that no Trigger is running.
 */
#include "mvc/CommandBinder.h"

#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace mvc {

CommandBinder::CommandBinder(Injector& injector, Dispatcher& dispatcher) : _injector(injector), _dispatcher(dispatcher) {}

CommandBinder::~CommandBinder() = default;

// Binding a key again adds to its list instead of replacing the earlier binding. The reference
// stays valid while the list grows, since the binding is allocated separately, but not after
// Compact erases it.
CommandBinder::Binding& CommandBinder::Bind(const Key& key) {
    auto binding = std::make_shared<Binding>();
    _bindings[key].push_back(binding);
    return *binding;
}

void CommandBinder::Unbind(const Key& key) {
    auto found = _bindings.find(key);
    if (found == _bindings.end()) return;
    for (auto& binding : found->second) binding->_live = false;
    // During a Trigger, erasing would shift the list being walked, so the outermost Trigger
    // compacts instead.
    if (_triggering == 0) Compact();
}

size_t CommandBinder::BindingCount(const Key& key) const {
    auto found = _bindings.find(key);
    if (found == _bindings.end()) return 0;
    size_t n = 0;
    // Adds 1 or 0, so bindings already switched off but not yet erased are not counted.
    for (auto& binding : found->second) n += binding->_live;
    return n;
}

void CommandBinder::Trigger(const Event& event) {
    auto found = _bindings.find(event.key);
    if (found == _bindings.end()) return;
    ++_triggering;
    BindingList& list = found->second;
    // Bindings added while these commands run wait for the next dispatch.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh on each step because a command may bind the same key and reallocate the
        // vector; the copied pointer keeps this binding alive meanwhile.
        std::shared_ptr<Binding> binding = list[i];
        if (!binding->_live) continue;
        // A one-off binding is gone before its commands run, so a nested dispatch of the same
        // key does not run it again.
        if (binding->_once) binding->_live = false;
        for (const Binding::Entry& entry : binding->_commands) {
            // The guard wraps each command separately and covers its construction as well as
            // Execute().
            engine::InvokeGuarded(TypeName(*entry.type) + "::Execute", [&] {
                std::unique_ptr<Command> command = entry.make(_injector);
                command->_event = &event;
                command->_dispatcher = &_dispatcher;
                command->Execute();
            });
        }
    }
    // If a command dispatches another bound event, the depth goes from 1 to 2; the inner call
    // returns it to 1 and skips compaction, and the outer one reaches 0 and compacts.
    if (--_triggering == 0) Compact();
}

void CommandBinder::Compact() {
    for (auto it = _bindings.begin(); it != _bindings.end();) {
        std::erase_if(it->second, [](const std::shared_ptr<Binding>& b) { return !b->_live; });
        if (it->second.empty()) it = _bindings.erase(it);
        else ++it;
    }
}

}  // namespace mvc
