#pragma once
// ResetUserCommand (RESET_USER): forgets the collections and progress markers (language, uniform,
// audio switches, counters and version stay) and saves.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class UserState;

class ResetUserCommand : public mvc::Command {
public:
    explicit ResetUserCommand(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
};
