#include "mvc/Dispatcher.h"

#include <exception>

#include "engine/core/Log.h"

namespace mvc {

Dispatcher::Dispatcher() = default;
Dispatcher::~Dispatcher() = default;

Dispatcher::Token Dispatcher::AddListener(const Key& key, Listener listener) {
    Token token = ++_nextToken;
    _listeners[key].push_back(std::make_shared<Entry>(Entry{token, std::move(listener), true}));
    _tokenKeys.emplace(token, key);
    return token;
}

Dispatcher::Token Dispatcher::AddListener(const Key& key, PlainListener listener) {
    return AddListener(key, Listener([fn = std::move(listener)](const Event&) { if (fn) fn(); }));
}

void Dispatcher::RemoveListener(Token token) {
    auto found = _tokenKeys.find(token);
    if (found == _tokenKeys.end()) return;
    auto list = _listeners.find(found->second);
    _tokenKeys.erase(found);
    if (list == _listeners.end()) return;
    for (auto& entry : list->second)
        if (entry->token == token) entry->live = false;
    _needsCompact = true;
    if (_dispatching == 0) Compact();
}

size_t Dispatcher::ListenerCount(const Key& key) const {
    auto list = _listeners.find(key);
    if (list == _listeners.end()) return 0;
    size_t n = 0;
    for (auto& entry : list->second) n += entry->live;
    return n;
}

void Dispatcher::Dispatch(const Key& key, const char* text) { Dispatch(key, std::any(std::string(text ? text : ""))); }

void Dispatcher::Dispatch(const Key& key, std::any payload) {
    Event event{key, payload};
    ++_dispatching;
    if (_commandHandler) _commandHandler(event);
    auto list = _listeners.find(key);
    if (list != _listeners.end()) {
        // Entries are shared so that a removal during the dispatch only marks them; the count
        // taken here keeps listeners added during the dispatch out of it.
        // Map iterators may not survive listeners added to other keys, element references do.
        EntryList& entries = list->second;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = entries[i];
            if (!entry->live || !entry->listener) continue;
            try {
                entry->listener(event);
            } catch (const std::exception& e) {
                engine::Log::Error("[mvc::Dispatcher::Dispatch] A listener of {0} failed: {1}", key, e.what());
            }
        }
    }
    if (--_dispatching == 0 && _needsCompact) Compact();
}

void Dispatcher::Compact() {
    _needsCompact = false;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        std::erase_if(it->second, [](const std::shared_ptr<Entry>& e) { return !e->live; });
        if (it->second.empty()) it = _listeners.erase(it);
        else ++it;
    }
}

}  // namespace mvc
