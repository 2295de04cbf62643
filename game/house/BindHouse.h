#pragma once
// BindHouse: the house hub's bindings: the House model and the mediators of the house's views.

#include "game/core/Subsystems.h"

class BindHouse {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
