#pragma once
// StartCommand (the context's start event, one-off): sets the game in motion: configuration,
// then the player state, then the language; and hooks the back key to BACK_BUTTON_PRESSED.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class BackButtonService;

class StartCommand : public mvc::Command {
public:
    explicit StartCommand(mvc::Injector& injector);
    void Execute() override;

    BackButtonService& backButtonService;
};
