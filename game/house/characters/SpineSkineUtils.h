#pragma once
// SpineSkineUtils: composes a staff member's look from the skins of its skeleton: the
// character skin with the job skin laid over it.

#include <string>
#include <vector>

#include "game/core/CharacterSkinData.h"

namespace engine {
class SkeletonAnimation;
}

class SpineSkineUtils {
public:
    // The skin names for `data` in the order they are laid over each other: the character
    // skin, then the job skin when the job is not None.
    static std::vector<std::string> GetSkinNames(const CharacterSkinData& data);
    // Sets the composed look on the skeleton. A skin the rig lacks is named in one error line
    // (with the rig file) and left out; the rest still applies.
    static void SetCharacterSkin(engine::SkeletonAnimation& skeleton, const CharacterSkinData& data);
};
