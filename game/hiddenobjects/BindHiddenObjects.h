#pragma once
// BindHiddenObjects: the hidden-object search's bindings (the item-set commands and the search views come here).

#include "game/core/Subsystems.h"

class BindHiddenObjects {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
