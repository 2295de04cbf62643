#include "game/ui/UIState.h"

#include <algorithm>

#include "engine/core/Log.h"

void UIState::AddActivePopup() {
    ++_amountActivePopups;
    onPopupStatusChanged.Raise();
    engine::Log::Info("[UIState::AddActivePopup] Added active popup amountActivePopups={0}", _amountActivePopups);
}

void UIState::RemoveActivePopup() {
    _amountActivePopups = std::max(0, _amountActivePopups - 1);
    onPopupStatusChanged.Raise();
    engine::Log::Info("[UIState::RemoveActivePopup] Removed active popup amountActivePopups={0}", _amountActivePopups);
}
