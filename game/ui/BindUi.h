#pragma once
// BindUi: binds the back key, the interface state and the transition curtain.

#include "game/core/Subsystems.h"

class BindUi {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
