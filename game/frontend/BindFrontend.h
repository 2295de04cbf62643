#pragma once
// BindFrontend: binds the home and settings screens.

#include "game/core/Subsystems.h"

class BindFrontend {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
