#pragma once
// UIState: the shared state of the interface: how many popups are open (the house freezes input
// and holds back the alarm while one is).

#include <cstdint>

#include "engine/core/Signal.h"

class UIState {
public:
    // Raised after every change of the popup count (also when it stays at zero).
    engine::Signal<> onPopupStatusChanged;

    // True while any popup is open.
    bool popupActive() const { return _amountActivePopups > 0; }
    int32_t amountActivePopups() const { return _amountActivePopups; }
    // One more popup is open.
    void AddActivePopup();
    // One popup fewer is open (never below zero).
    void RemoveActivePopup();

private:
    int32_t _amountActivePopups = 0;
};
