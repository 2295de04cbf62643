#pragma once
// ConnectBackButton (the context's start event, one-off, after StartCommand): hooks the back key
// to BACK_BUTTON_PRESSED.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class BackButtonService;

class ConnectBackButton : public mvc::Command {
public:
    explicit ConnectBackButton(mvc::Injector& injector);
    void Execute() override;

    BackButtonService& backButtonService;
};
