/*
 * Sets aside a copy of the player state, empties its collections and progress markers in place,
 * then asks for a save by event.
 */
#include "game/core/ResetUserCommand.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "game/core/StorageService.h"
#include "game/core/UserState.h"

ResetUserCommand::ResetUserCommand(mvc::Injector& injector)
    : userState(injector.Get<UserState>()), storageService(injector.Get<StorageService>()) {}

void ResetUserCommand::Execute() {
    // Must come before the two lists are emptied, because ToJson reads the live state.
    std::string kept = storageService.KeepReplaced(UserState::STORAGE_ID, userState.ToJson());
    engine::Log::Warning("[ResetUserCommand] Resetting the player's progress ({0} collections, {1} progress markers); the replaced record is kept under the key {2}",
                         userState.collections.size(), userState.progressMarker.size(), kept);
    userState.progressMarker = {};
    userState.collections = {};
    dispatcher().Dispatch(EventId::SAVE_USER_STATE);
}
