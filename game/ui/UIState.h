#pragma once
// UIState: the shared state of the interface for the whole run: how many popups are open (the
// house freezes input and holds back the alarm while one is), the stack of back-button actions
// and the action to run once the transition curtain has closed.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

class UIState {
public:
    using Action = std::function<void()>;

    // Raised after every change of the popup count (also when it stays at zero).
    engine::Signal<> onPopupStatusChanged;
    // What to run once the transition curtain has closed; set by whoever shows the curtain.
    Action continueAction;

    // True while any popup is open.
    bool popupActive() const { return _amountActivePopups > 0; }
    int32_t amountActivePopups() const { return _amountActivePopups; }
    // One more popup is open.
    void AddActivePopup();
    // One popup fewer is open (never below zero).
    void RemoveActivePopup();

    // Pushes a back-button action on top of the stack; the same id may be pushed several times.
    void AddBackButtonAction(const std::string& id, Action callback);
    // Removes every action pushed under `id`, wherever it stands in the stack.
    void RemoveBackButtonAction(const std::string& id);
    // Removes and returns the newest action; on an empty stack a shared action that does nothing.
    Action PopBackButtonAction();
    // The ids on the stack, oldest first.
    std::vector<std::string> BackButtonActionIds() const;

private:
    int32_t _amountActivePopups = 0;
    std::vector<std::pair<std::string, Action>> _backButtonActions;
};
