#pragma once
// BindMinigames: the mini-games' bindings (the loader and the games' views come here).

#include "game/core/Subsystems.h"

class BindMinigames {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
