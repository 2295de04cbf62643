#pragma once
// BindMissions: the missions' bindings (mission model, mission selection and views to come).

#include "game/core/Subsystems.h"

class BindMissions {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
