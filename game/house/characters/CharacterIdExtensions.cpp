/*
 * Derives a character's body type from a fixed list and joins strings into skin names.
 * GetCharacterSkinName combines the other helpers, while GetJobSkinName takes the body type from
 * its caller. Case matters in the results: names are upper case, the closing x or y is lower case.
 */
#include "game/house/characters/CharacterIdExtensions.h"

#include <cctype>

CharacterTypeId CharacterIdExtensions::GetType(CharacterId character) {
    switch (character) {
        case CharacterId::Abdul:
        case CharacterId::Achim:
        case CharacterId::Alex:
        case CharacterId::Amir:
        case CharacterId::Anton: return CharacterTypeId::Male;
        case CharacterId::Berta:
        case CharacterId::Betty:
        case CharacterId::Bibi:
        case CharacterId::Britta: return CharacterTypeId::Female;
        case CharacterId::Carlo:
        case CharacterId::Christa: return CharacterTypeId::Big;
        case CharacterId::Doris: return CharacterTypeId::TallFemale;
        case CharacterId::David:
        case CharacterId::Dietmar: return CharacterTypeId::TallMale;
        // An id added to the staff needs its own case above; without one it gets None and a skin
        // name without a type letter.
        default: return CharacterTypeId::None;
    }
}

std::string CharacterIdExtensions::GetSkinString(CharacterId character) {
    std::string name = EnumName(character);
    // The cast is needed because toupper is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Both are Big, for which GetTypeString gives no letter, so it is added here: "char" +
    // "CARLOy" + "" is "charCARLOy".
    if (character == CharacterId::Carlo) name += "y";
    if (character == CharacterId::Christa) name += "x";
    return name;
}

std::string CharacterIdExtensions::GetTypeString(CharacterTypeId type) {
    switch (type) {
        case CharacterTypeId::Male:
        case CharacterTypeId::TallMale: return "y";
        case CharacterTypeId::Female:
        case CharacterTypeId::TallFemale: return "x";
        default: return "";
    }
}

std::string CharacterIdExtensions::GetCharacterSkinName(CharacterId character) {
    return "char" + GetSkinString(character) + GetTypeString(GetType(character));
}

std::string CharacterIdExtensions::GetJobSkinName(CharacterJobId job, CharacterTypeId type) {
    const char* name = job == CharacterJobId::Doctor    ? "DOCTOR"
                       : job == CharacterJobId::Nurse   ? "NURSE"
                       : job == CharacterJobId::Surgeon ? "SURGEON"
                                                        : "DEFAULT";
    // A Big doctor gets "jobDOCTOR", so Carlo and Christa share their job skin names.
    return std::string("job") + name + GetTypeString(type);
}
