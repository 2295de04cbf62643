/*
 * Loads nothing itself: it dispatches three events in a fixed order and leaves the work to the
 * commands bound to them.
 */
#include "game/core/StartCommand.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "mvc/Context.h"

void StartCommand::Execute() {
    engine::Log::Info("[StartCommand::Execute] Starting ...");
    dispatcher().Dispatch(EventId::INIT_CONFIG);
    dispatcher().Dispatch(EventId::INIT_USER);
    dispatcher().Dispatch(EventId::INIT_LANGUAGES);
}
