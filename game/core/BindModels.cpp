#include "game/core/BindModels.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/Localization.h"
#include "game/core/Singleton.h"
#include "game/core/UserState.h"
#include "game/house/BindHouse.h"
#include "game/missions/Mission.h"
#include "game/ui/UIState.h"

void BindModels::Execute() {
    engine::Log::Info("[BindModels::Execute] Binding models");
    injector.BindSingleton<Configuration>();
    injector.BindReference(Singleton::Get<UserState>());
    auto uiState = std::make_shared<UIState>();
    mvc::Dispatcher& dispatcher = injector.Get<mvc::Dispatcher>();
    uiState->onPopupStatusChanged.Connect([&dispatcher] { dispatcher.Dispatch(EventId::UI_POPUP_STATUS_CHANGED); });
    injector.BindInstance(uiState);
    injector.BindSingleton<Localization>();
    injector.BindSingleton<HiddenObjects>();
    BindHouse::Models(injector);
    injector.BindSingleton<Mission>();
}
