#pragma once
// Dispatcher: the one global event dispatcher of a context, one engine::Signal per key. Dispatch
// is synchronous: the commands bound to the key run first (through the command handler the
// context installs), then the listeners of the key in the order they were added.
//
// Dispatch safety (the signal's): a listener added during a dispatch is not called in that
// dispatch; a listener removed during a dispatch is skipped. A listener that throws is logged
// (engine::InvokeGuarded) and the others still run.
//
//   _onShow = dispatcher.AddListener(EventId::UI_TRANSITION_SHOW, [this](const mvc::Event& e) { Show(e); });

#include <any>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "mvc/Event.h"
#include "mvc/Key.h"

namespace mvc {

class Dispatcher {
public:
    using Listener = std::function<void(const Event&)>;
    using PlainListener = std::function<void()>;
    using CommandHandler = std::function<void(const Event&)>;

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Adds a listener that receives the event (key and payload); it listens as long as the
    // returned connection lives.
    engine::Connection AddListener(const Key& key, Listener listener);
    // Adds a listener that receives nothing.
    engine::Connection AddListener(const Key& key, PlainListener listener);
    // Number of live listeners on `key`.
    size_t ListenerCount(const Key& key) const;

    // Runs the commands bound to `key`, then its listeners, before returning.
    void Dispatch(const Key& key, std::any payload = {});
    // A text payload is always carried as std::string.
    void Dispatch(const Key& key, const char* text);

    // Installed by the context: runs the commands bound to an event.
    void SetCommandHandler(CommandHandler handler) { _commandHandler = std::move(handler); }

private:
    using EventSignal = engine::Signal<const Event&>;
    // Held by pointer: a listener may add the first listener of another key during a dispatch.
    std::unordered_map<Key, std::unique_ptr<EventSignal>, KeyHash> _signals;
    CommandHandler _commandHandler;
};

}  // namespace mvc
