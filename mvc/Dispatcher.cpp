/*
 * Keeps one signal per key, created with the first listener, and sends each event to the command
 * handler before that signal.
 */
#include "mvc/Dispatcher.h"

namespace mvc {

Dispatcher::Dispatcher() = default;
Dispatcher::~Dispatcher() = default;

engine::Connection Dispatcher::AddListener(const Key& key, Listener listener) {
    std::unique_ptr<EventSignal>& signal = _signals[key];
    if (!signal) {
        signal = std::make_unique<EventSignal>();
        signal->SetOrigin("mvc::Dispatcher::Dispatch(" + key.Name() + ")");
    }
    return signal->Connect(std::move(listener));
}

engine::Connection Dispatcher::AddListener(const Key& key, PlainListener listener) {
    return AddListener(key, Listener([fn = std::move(listener)](const Event&) { if (fn) fn(); }));
}

size_t Dispatcher::ListenerCount(const Key& key) const {
    auto found = _signals.find(key);
    return found == _signals.end() ? 0 : found->second->Count();
}

// Null text becomes an empty std::string, so the event still has a payload.
void Dispatcher::Dispatch(const Key& key, const char* text) { Dispatch(key, std::any(std::string(text ? text : ""))); }

void Dispatcher::Dispatch(const Key& key, std::any payload) {
    // The event only refers to the key and payload, so a receiver that needs them later must copy
    // them.
    const Event event{key, payload};
    if (_commandHandler) _commandHandler(event);
    // Looked up after the commands have run, so a listener they add for a key that had none is
    // still found.
    auto found = _signals.find(key);
    if (found != _signals.end()) found->second->Raise(event);
}

}  // namespace mvc
