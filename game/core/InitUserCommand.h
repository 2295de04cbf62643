#pragma once
// InitUserCommand (INIT_USER): loads the stored player state into the shared record, or creates
// a new player when nothing is stored. Unreadable stored text is logged, kept under a side key,
// blanked and replaced by a new player; a uniform the game does not know is logged.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class AudioSwitches;
class Localization;
class StorageService;
class UserState;

class InitUserCommand : public mvc::Command {
public:
    explicit InitUserCommand(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
    StorageService& storageService;
    Localization& localization;
    AudioSwitches& audioService;

private:
    void CreateNewUser();
    void WarnAboutUnknownUniform() const;
};
