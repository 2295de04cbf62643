#pragma once
// BindMinigames: the mini-games' bindings: the entrances in the house and the frame of each game.

#include "game/core/Subsystems.h"

class BindMinigames {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
