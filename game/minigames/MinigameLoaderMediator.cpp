#include "game/minigames/MinigameLoaderMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/EventId.h"
#include "game/minigames/MinigameLoaderView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

MinigameLoaderMediator::MinigameLoaderMediator(mvc::Injector& injector, MinigameLoaderView& v)
    : view(v), uiState(injector.Get<UIState>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void MinigameLoaderMediator::OnRegister() {
    _onZoomIn = _dispatcher.AddListener(EventId::HOUSE_ZOOM_IN, [this] { OnZoomIn(); });
    _onZoomOut = _dispatcher.AddListener(EventId::HOUSE_ZOOM_OUT, [this] { OnZoomOut(); });
}

void MinigameLoaderMediator::OnRemove() {
    _onGameTrigger.Disconnect();
    _onZoomIn.Disconnect();
    _onZoomOut.Disconnect();
}

void MinigameLoaderMediator::OnZoomIn() {
    // Moving from room to room zooms in again: the entrance stays subscribed once.
    if (!armed()) _onGameTrigger = view.onGameTrigger.Connect([this](const std::string& scene) { OnGameTriggerClick(scene); });
}

void MinigameLoaderMediator::OnZoomOut() { _onGameTrigger.Disconnect(); }

void MinigameLoaderMediator::OnGameTriggerClick(const std::string& targetScene) {
    engine::Log::Info("[MinigameLoaderMediator::OnGameTriggerClick] Entering mini-game '{0}'", targetScene);
    // The action may run after this mediator is gone (the house unloads behind the curtain):
    // it holds only what outlives the house.
    engine::Ref<MinigameLoaderView> entrance(&view);
    uiState.continueAction = [entrance, targetScene] {
        if (entrance) entrance->SwitchToScene(targetScene);
    };
    _dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}
