/*
 * Asks UIState for one action per press and calls what it returns in the same statement.
 */
#include "game/ui/BackButtonPressed.h"

#include "engine/core/Log.h"
#include "game/ui/UIState.h"

BackButtonPressed::BackButtonPressed(mvc::Injector& injector) : uiState(injector.Get<UIState>()) {}

void BackButtonPressed::Execute() {
    engine::Log::Info("[BackButtonPressed] Invoking back button action");
    uiState.PopBackButtonAction()();
}
