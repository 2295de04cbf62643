#pragma once
// SaveUserStateCommand (SAVE_USER_STATE): writes the whole player state and flushes it.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class StorageService;
class UserState;

class SaveUserStateCommand : public mvc::Command {
public:
    explicit SaveUserStateCommand(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
    StorageService& storageService;
};
