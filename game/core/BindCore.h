#pragma once
// BindCore: the bindings of the context's own services, models, start-up screens and commands.

#include "game/core/Subsystems.h"

class BindCore {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
