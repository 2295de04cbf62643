/*
 * Plain value struct that carries a character as text and as an enumeration value, beside job,
 * uniform, helmet and region.
 */
#pragma once
// CharacterSkinData: what decides a staff character's look.

#include <string>

#include "game/core/CharacterHelmetId.h"
#include "game/core/CharacterId.h"
#include "game/core/CharacterJobId.h"
#include "game/core/CharacterUniformId.h"
#include "game/core/LocalizationRegionId.h"

struct CharacterSkinData {
    std::string character;
    CharacterId id = CharacterId::None;
    CharacterJobId job = CharacterJobId::None;
    CharacterUniformId uniform = CharacterUniformId::None;
    CharacterHelmetId helmet = CharacterHelmetId::None;
    // Defaults to World, whereas the enumerations above start at None.
    LocalizationRegionId region = LocalizationRegionId::World;
};
