#pragma once
// ResetUserCommand (RESET_USER): forgets the collections and progress markers (language, uniform,
// audio switches, counters and version stay) and saves. The record it replaces is kept aside
// under a side key first, so a reset is never the end of a child's progress.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class StorageService;
class UserState;

class ResetUserCommand : public mvc::Command {
public:
    explicit ResetUserCommand(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
    StorageService& storageService;
};
