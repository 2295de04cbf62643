#include "game/core/StartCommand.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/EventId.h"
#include "game/ui/BackButtonService.h"
#include "mvc/Context.h"

StartCommand::StartCommand(mvc::Injector& injector) : backButtonService(injector.Get<BackButtonService>()) {}

void StartCommand::Execute() {
    engine::Log::Info("[StartCommand::Execute] Starting ...");
    dispatcher().Dispatch(EventId::INIT_CONFIG);
    dispatcher().Dispatch(EventId::INIT_USER);
    dispatcher().Dispatch(EventId::INIT_LANGUAGES);
    // The service outlives contexts (tests make several): dispatch on the one current now.
    backButtonService.onBackButtonPressed.Connect([] {
        if (mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>()) context->dispatcher().Dispatch(EventId::BACK_BUTTON_PRESSED);
    }).Release();
}
