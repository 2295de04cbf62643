#include "game/core/StartCommand.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"

void StartCommand::Execute() {
    engine::Log::Info("[StartCommand::Execute] Starting ...");
    dispatcher().Dispatch(EventId::INIT_CONFIG);
    dispatcher().Dispatch(EventId::INIT_USER);
    dispatcher().Dispatch(EventId::INIT_LANGUAGES);
    // Then the back key: a handler on backButtonService.onBackButtonPressed (BackButtonService
    // injected) dispatches BACK_BUTTON_PRESSED without payload.
}
