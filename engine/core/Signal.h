#pragma once
// Signal: a notification that starts out holding an empty handler, so raising it without
// listeners is always safe. Connect returns a token; Disconnect(token) removes exactly that one.
// Handlers connected while the signal is raised are not called in that raise; handlers
// disconnected during it are skipped.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the returned token removes it.
    int Connect(Handler handler) {
        int token = ++_nextToken;
        _slots.push_back(std::make_shared<Slot>(Slot{token, std::move(handler), true}));
        return token;
    }
    // Removes the handler added under `token`; unknown tokens are ignored.
    void Disconnect(int token) {
        for (auto& s : _slots)
            if (s->token == token) s->live = false;
        if (_raising == 0) Compact();
    }
    // Removes every handler.
    void DisconnectAll() {
        for (auto& s : _slots) s->live = false;
        if (_raising == 0) Compact();
    }
    // Calls every live handler in the order they were connected.
    void Raise(Args... args) {
        if (_slots.empty()) return;
        ++_raising;
        size_t n = _slots.size();
        for (size_t i = 0; i < n; ++i) {
            auto slot = _slots[i];
            if (slot->live && slot->handler) slot->handler(args...);
        }
        if (--_raising == 0) Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }
    size_t Count() const {
        size_t n = 0;
        for (auto& s : _slots) n += s->live;
        return n;
    }

private:
    struct Slot { int token; Handler handler; bool live; };
    void Compact() { std::erase_if(_slots, [](auto& s) { return !s->live; }); }
    std::vector<std::shared_ptr<Slot>> _slots;
    int _nextToken = 0;
    int _raising = 0;
};

}  // namespace engine
