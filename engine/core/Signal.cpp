/*
 * Keeps the slots that signals and connections share. Disconnecting only marks a slot dead; the
 * signal drops dead slots outside a raise, because Raise walks the list by index.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this, overwriting the weak pointer would leave the old handler connected with no
        // way to stop it.
        Disconnect();
        _slot = std::move(other._slot);
    }
    return *this;
}

void Connection::Disconnect() {
    if (auto slot = _slot.lock()) slot->live = false;
    _slot.reset();
}

bool Connection::connected() const {
    auto slot = _slot.lock();
    return slot && slot->live;
}

Connection SignalBase::Add(std::shared_ptr<detail::SignalSlot> slot) {
    // Sweeping here keeps repeated connects and disconnects from growing the list of a signal that
    // is seldom raised.
    if (_raising == 0) Compact();
    Connection connection{std::weak_ptr<detail::SignalSlot>(slot)};
    _slots.push_back(std::move(slot));
    return connection;
}

void SignalBase::EndRaise() {
    if (--_raising == 0) Compact();
}

void SignalBase::DisconnectAll() {
    for (auto& s : _slots) s->live = false;
    if (_raising == 0) Compact();
}

size_t SignalBase::Count() const {
    return static_cast<size_t>(std::count_if(_slots.begin(), _slots.end(), [](const auto& s) { return s->live; }));
}

void SignalBase::Compact() {
    std::erase_if(_slots, [](const std::shared_ptr<detail::SignalSlot>& s) { return !s->live; });
}

}  // namespace engine
