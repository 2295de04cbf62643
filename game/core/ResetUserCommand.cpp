/*
 * Empties both lists in the shared UserState first and dispatches the save last, so the emptied
 * state is what gets stored.
 */
#include "game/core/ResetUserCommand.h"

#include "game/core/EventId.h"
#include "game/core/UserState.h"

ResetUserCommand::ResetUserCommand(mvc::Injector& injector) : userState(injector.Get<UserState>()) {}

void ResetUserCommand::Execute() {
    userState.progressMarker = {};
    userState.collections = {};
    dispatcher().Dispatch(EventId::SAVE_USER_STATE);
}
