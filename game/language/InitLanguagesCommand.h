#pragma once
// InitLanguagesCommand (INIT_LANGUAGES): on the first run picks the device language (or "en"
// when it is not supported), then applies the stored language with CHANGE_LANGUAGE.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class UserState;

class InitLanguagesCommand : public mvc::Command {
public:
    explicit InitLanguagesCommand(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
};
