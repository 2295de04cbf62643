#pragma once
// Localization: the run-time model of the staff's regional look: the uniform variant and the
// region. The language settles both at start-up.

#include "game/core/CharacterUniformId.h"
#include "game/core/LocalizationRegionId.h"

class Localization {
public:
    CharacterUniformId uniformId = CharacterUniformId::Uniform1;
    LocalizationRegionId regionId = LocalizationRegionId::World;
};
