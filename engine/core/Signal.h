#pragma once
// Signal: a notification that starts out holding an empty handler, so raising it without
// listeners is always safe. Connect returns a Connection that disconnects the handler when it
// goes out of scope. Handlers connected while the signal is raised are not called in that raise;
// handlers disconnected during it are skipped. A handler that throws is logged (InvokeGuarded)
// and the others still run.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Guard.h"

namespace engine {

// The part of every signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    // Disconnects every handler.
    void DisconnectAll();
    // Number of connected handlers.
    size_t Count() const;
    // Names the signal in the line logged when a handler throws (default "engine::Signal").
    void SetOrigin(std::string origin) { _origin = std::move(origin); }
    const std::string& origin() const { return _origin; }

protected:
    ~SignalBase() = default;
    Connection Add(std::shared_ptr<detail::SignalSlot> slot);
    // Brackets a raise: disconnected slots are dropped when the outermost raise ends.
    void BeginRaise() { ++_raising; }
    void EndRaise();

    std::vector<std::shared_ptr<detail::SignalSlot>> _slots;

private:
    void Compact();
    int _raising = 0;
    std::string _origin = "engine::Signal";
};

template <class... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; it stays connected as long as the returned Connection does (or, after
    // Release, as long as the signal).
    Connection Connect(Handler handler) { return Add(std::make_shared<Slot>(std::move(handler))); }
    // Calls every connected handler in the order they were connected.
    void Raise(Args... args) {
        if (_slots.empty()) return;
        BeginRaise();
        const size_t n = _slots.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<detail::SignalSlot> slot = _slots[i];  // survives a disconnect in its call
            if (!slot->live) continue;
            const Handler& handler = static_cast<const Slot&>(*slot).handler;
            if (handler) InvokeGuarded(origin(), [&] { handler(args...); });
        }
        EndRaise();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Slot : detail::SignalSlot {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
};

}  // namespace engine
