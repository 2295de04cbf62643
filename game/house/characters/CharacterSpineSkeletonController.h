#pragma once
// CharacterSpineSkeletonController: the skeleton set of one character: a skeleton per body type
// for the scene and one for interface screens. Selecting one activates its object and
// deactivates all the others.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/house/characters/CharacterTypeId.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

// The skeletons of one body type.
struct GenderSkeletonData {
    CharacterTypeId type = CharacterTypeId::None;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;   // drawn in the scene
    engine::Ref<engine::SkeletonGraphic> skeletonAnimationUI;   // drawn in an interface canvas
};

class CharacterSpineSkeletonController : public engine::Component {
public:
    std::vector<GenderSkeletonData> skeletons;

    // Activates the scene skeleton of `type`, deactivates every other skeleton and answers it
    // (null, with every skeleton inactive, when the set has none of that type).
    engine::SkeletonAnimation* SetSkeleton(CharacterTypeId type);
    // The same for the interface skeleton of `type`.
    engine::SkeletonGraphic* SetSkeletonAnimationUI(CharacterTypeId type);
    // The skeleton active now (scene or interface), or null.
    engine::SkeletonAnimation* active() const;
    // The body type of the active skeleton (None when none is active).
    CharacterTypeId activeType() const;

    const char* TypeName() const override { return "CharacterSpineSkeletonController"; }
    std::string DebugText() const override;

private:
    engine::SkeletonAnimation* Activate(CharacterTypeId type, bool ui);
};
