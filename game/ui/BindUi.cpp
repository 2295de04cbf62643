/*
 * Wires the interface into a context through separate steps for services, models, mediators and
 * commands. A back press travels from the service's signal, hooked up by ConnectBackButton at the
 * start event, to BACK_BUTTON_PRESSED, which runs BackButtonPressed.
 */
#include "game/ui/BindUi.h"

#include <memory>

#include "game/core/EventId.h"
#include "game/ui/BackButtonPressed.h"
#include "game/ui/BackButtonService.h"
#include "game/ui/ConnectBackButton.h"
#include "game/ui/UIState.h"
#include "game/core/SceneFlow.h"
#include "game/ui/UITransitionMediator.h"
#include "game/ui/UITransitionView.h"
#include "mvc/CommandBinder.h"
#include "mvc/ContextEvent.h"
#include "mvc/Dispatcher.h"
#include "mvc/MediationBinder.h"

void BindUi::Services(mvc::Injector& injector) {
    injector.BindSingleton<BackButtonService>();
    // SceneFlow must be bound by now, as its active scene receives the polling object.
    injector.Get<BackButtonService>().Setup(injector.Get<SceneFlow>().ActiveScene());
}

void BindUi::Models(mvc::Injector& injector) {
    auto uiState = std::make_shared<UIState>();
    mvc::Dispatcher& dispatcher = injector.Get<mvc::Dispatcher>();
    // The model and the dispatcher both live as long as the context.
    uiState->onPopupStatusChanged.Connect([&dispatcher] { dispatcher.Dispatch(EventId::UI_POPUP_STATUS_CHANGED); }).Release();
    injector.BindInstance(uiState);
}

void BindUi::Mediators(mvc::MediationBinder& mediators) { mediators.Bind<UITransitionView, UITransitionMediator>(); }

void BindUi::Commands(mvc::CommandBinder& commands) {
    // Bound once because a second run would connect the signal again, and each press would then
    // dispatch the event twice.
    commands.Bind(mvc::ContextEvent::START).To<ConnectBackButton>().Once();
    commands.Bind(EventId::BACK_BUTTON_PRESSED).To<BackButtonPressed>();
}
