/*
 * Keeps two independent things: a popup counter that signals its changes, and a vector used as a
 * stack of back-button actions, with its back as the top.
 */
#include "game/ui/UIState.h"

#include <algorithm>

#include "engine/core/Log.h"

void UIState::AddActivePopup() {
    ++_amountActivePopups;
    // Raised after the count has changed, so a listener that reads popupActive() sees the new
    // value.
    onPopupStatusChanged.Raise();
    engine::Log::Info("[UIState::AddActivePopup] Added active popup amountActivePopups={0}", _amountActivePopups);
}

void UIState::RemoveActivePopup() {
    // An unmatched removal at 0 gives max(0, -1) = 0, so the next added popup still counts as 1.
    _amountActivePopups = std::max(0, _amountActivePopups - 1);
    onPopupStatusChanged.Raise();
    engine::Log::Info("[UIState::RemoveActivePopup] Removed active popup amountActivePopups={0}", _amountActivePopups);
}

void UIState::AddBackButtonAction(const std::string& id, Action callback) { _backButtonActions.emplace_back(id, std::move(callback)); }

void UIState::RemoveBackButtonAction(const std::string& id) {
    std::erase_if(_backButtonActions, [&id](const auto& entry) { return entry.first == id; });
}

UIState::Action UIState::PopBackButtonAction() {
    static const Action nothing = [] {};
    if (_backButtonActions.empty()) return nothing;
    Action action = std::move(_backButtonActions.back().second);
    _backButtonActions.pop_back();
    // An entry may hold an empty function; the no-op replaces it so that the caller can invoke the
    // result without a check.
    return action ? action : nothing;
}

std::vector<std::string> UIState::BackButtonActionIds() const {
    std::vector<std::string> ids;
    for (auto& [id, action] : _backButtonActions) ids.push_back(id);
    return ids;
}
