#include "game/core/StartCommand.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "game/ui/BackButtonService.h"
#include "mvc/Dispatcher.h"

StartCommand::StartCommand(mvc::Injector& injector) : backButtonService(injector.Get<BackButtonService>()) {}

void StartCommand::Execute() {
    engine::Log::Info("[StartCommand::Execute] Starting ...");
    dispatcher().Dispatch(EventId::INIT_CONFIG);
    dispatcher().Dispatch(EventId::INIT_USER);
    dispatcher().Dispatch(EventId::INIT_LANGUAGES);
    // The service and the dispatcher both belong to this context and go with it.
    mvc::Dispatcher& events = dispatcher();
    backButtonService.onBackButtonPressed.Connect([&events] { events.Dispatch(EventId::BACK_BUTTON_PRESSED); }).Release();
}
