#pragma once
// BindLanguage: binds the language commands.

#include "game/core/Subsystems.h"

class BindLanguage {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
