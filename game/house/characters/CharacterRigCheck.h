#pragma once
// CharacterRigCheck: checks a character rig once, when a character first uses it: every
// animation the characters play must be there, and every picture an animation shows must be in
// one of its skins. Each missing name is logged once, as an error naming the rig file.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

class CharacterRigCheck {
public:
    // The problems of `data` (one line each), logged the first time this rig data is checked.
    static std::vector<std::string> Check(const engine::SkeletonData& data, std::string_view file);
    // Checks the rig of `skeleton` (see Check).
    static void Check(const engine::SkeletonAnimation& skeleton);
    // The rig file a skeleton was loaded from ("rigs/character_male"), or the rig's name.
    static std::string RigFile(const engine::SkeletonAnimation& skeleton);
};
