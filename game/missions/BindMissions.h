#pragma once
// BindMissions: the missions' bindings (the mission model, mission selection and the mission views come here).

#include "game/core/Subsystems.h"

class BindMissions {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
