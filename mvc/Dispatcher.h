#pragma once
// Dispatcher: the one global event dispatcher of a context. Dispatch is synchronous: the
// commands bound to the key run first (through the command handler the context installs), then
// the listeners of the key in the order they were added.
//
// Dispatch safety: a listener added during a dispatch is not called in that dispatch; a listener
// removed during a dispatch is skipped. A listener that throws is logged and the others still run.

#include <any>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "mvc/Event.h"
#include "mvc/Key.h"

namespace mvc {

class Dispatcher {
public:
    using Listener = std::function<void(const Event&)>;
    using PlainListener = std::function<void()>;
    using CommandHandler = std::function<void(const Event&)>;
    // Identifies one added listener; 0 is never handed out.
    using Token = int;

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Adds a listener that receives the event (key and payload); the token removes it.
    Token AddListener(const Key& key, Listener listener);
    // Adds a listener that receives nothing.
    Token AddListener(const Key& key, PlainListener listener);
    // Removes the listener added under `token`; unknown tokens are ignored.
    void RemoveListener(Token token);
    // Number of live listeners on `key`.
    size_t ListenerCount(const Key& key) const;

    // Runs the commands bound to `key`, then its listeners, before returning.
    void Dispatch(const Key& key, std::any payload = {});
    // A text payload is always carried as std::string.
    void Dispatch(const Key& key, const char* text);

    // Installed by the context: runs the commands bound to an event.
    void SetCommandHandler(CommandHandler handler) { _commandHandler = std::move(handler); }

private:
    struct Entry {
        Token token;
        Listener listener;
        bool live;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    void Compact();

    std::unordered_map<Key, EntryList, KeyHash> _listeners;
    std::unordered_map<Token, Key> _tokenKeys;
    CommandHandler _commandHandler;
    Token _nextToken = 0;
    int _dispatching = 0;
    bool _needsCompact = false;
};

}  // namespace mvc
