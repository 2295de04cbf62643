#pragma once
// BackButtonPressed (BACK_BUTTON_PRESSED): runs the newest back-button action of UIState.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class UIState;

class BackButtonPressed : public mvc::Command {
public:
    explicit BackButtonPressed(mvc::Injector& injector);
    void Execute() override;

    UIState& uiState;
};
