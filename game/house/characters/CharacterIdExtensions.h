#pragma once
// CharacterIdExtensions: what follows from a character's id: its body type and the strings its
// skins are named with.

#include <string>

#include "game/core/CharacterId.h"
#include "game/core/CharacterJobId.h"
#include "game/house/characters/CharacterTypeId.h"

class CharacterIdExtensions {
public:
    // The body type of the character (None for None and for values outside the staff list).
    static CharacterTypeId GetType(CharacterId character);
    // The upper-case name, with "y" after Carlo and "x" after Christa ("ABDUL", "CARLOy").
    static std::string GetSkinString(CharacterId character);
    // "y" for Male and TallMale, "x" for Female and TallFemale, empty for the others.
    static std::string GetTypeString(CharacterTypeId type);
    // "char{skin string}{type string}" ("charBERTAx", "charCHRISTAx").
    static std::string GetCharacterSkinName(CharacterId character);
    // "job{DOCTOR|NURSE|SURGEON|DEFAULT}{type string}" ("jobNURSEx", "jobSURGEON").
    static std::string GetJobSkinName(CharacterJobId job, CharacterTypeId type);
};
