/*
 * Turns the injected UserState into one JSON text and stores it under a fixed id, replacing the
 * previous record.
 */
#include "game/core/SaveUserStateCommand.h"

#include "game/core/StorageService.h"
#include "game/core/UserState.h"

SaveUserStateCommand::SaveUserStateCommand(mvc::Injector& injector)
    : userState(injector.Get<UserState>()), storageService(injector.Get<StorageService>()) {}

void SaveUserStateCommand::Execute() { storageService.Save(UserState::STORAGE_ID, userState.ToJson()); }
