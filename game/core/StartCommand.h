#pragma once
// StartCommand (the context's start event, one-off): sets the game in motion: configuration,
// then the player state, then the language.

#include "mvc/Command.h"

class StartCommand : public mvc::Command {
public:
    void Execute() override;
};
