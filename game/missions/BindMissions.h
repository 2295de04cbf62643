#pragma once
// BindMissions: the missions' bindings: the mission selection command and the mission view.

#include "game/core/Subsystems.h"

class BindMissions {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
