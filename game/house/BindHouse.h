#pragma once
// BindHouse: the house's bindings (house model, views and mediators to come).

#include "game/core/Subsystems.h"

class BindHouse {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
