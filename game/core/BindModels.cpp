#include "game/core/BindModels.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/Localization.h"
#include "game/core/UserState.h"
#include "game/language/Language.h"
#include "game/ui/UIState.h"

void BindModels::Execute() {
    engine::Log::Info("[BindModels::Execute] Binding models");
    injector.BindSingleton<Configuration>();
    injector.BindSingleton<UserState>();
    auto uiState = std::make_shared<UIState>();
    mvc::Dispatcher& dispatcher = injector.Get<mvc::Dispatcher>();
    // The model and the dispatcher both live as long as the context.
    uiState->onPopupStatusChanged.Connect([&dispatcher] { dispatcher.Dispatch(EventId::UI_POPUP_STATUS_CHANGED); }).Release();
    injector.BindInstance(uiState);
    injector.BindSingleton<Localization>();
    injector.BindSingleton<Language>();
    injector.BindSingleton<HiddenObjects>();
    // Next, in this order: House and Mission as single instances.
}
