#pragma once
// Connection: the handle a signal (and the mvc dispatcher) returns for one connected handler. It
// disconnects the handler when it goes out of scope, so an owner that keeps its connections as
// members cannot forget one. Movable, not copyable; safe to use after the signal is gone.
//
//   _onClose = view.onClose.Connect([this] { OnClose(); });   // member: lives as long as we do
//   button->onClick.Connect(fn).Release();                    // stays for the button's life

#include <memory>

namespace engine {

namespace detail {
// One connected handler as its signal keeps it; `live` turns false when it is disconnected.
struct SignalSlot {
    bool live = true;
    virtual ~SignalSlot() = default;
};
}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SignalSlot> slot) : _slot(std::move(slot)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Disconnects the handler now; a raise in progress skips it. Does nothing when not connected.
    void Disconnect();
    // Forgets the handler without disconnecting it: it stays for the whole life of its signal.
    void Release() { _slot.reset(); }
    // True while the handler is connected and its signal exists.
    bool connected() const;

private:
    std::weak_ptr<detail::SignalSlot> _slot;
};

}  // namespace engine
