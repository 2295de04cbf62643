#pragma once
// BindAudio: binds the audio service.

#include "game/core/Subsystems.h"

class BindAudio {
public:
    RH_BIND_ENTRY_FUNCTIONS
};
