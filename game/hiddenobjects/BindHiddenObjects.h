#pragma once
// BindHiddenObjects: the hidden-object search's bindings (item-set commands, search views to come).

#include "game/core/Subsystems.h"

class BindHiddenObjects {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
