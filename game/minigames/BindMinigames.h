#pragma once
// BindMinigames: the mini-games' bindings (loader and game views to come).

#include "game/core/Subsystems.h"

class BindMinigames {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
