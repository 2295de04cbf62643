#pragma once
// BindHouse: the house's bindings (the house model, its views and mediators come here).

#include "game/core/Subsystems.h"

class BindHouse {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
