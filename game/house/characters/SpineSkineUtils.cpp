/*
 * Merges the skins named by GetSkinNames into one and sets it on the skeleton in a single call.
 * The order of the names matters, because later skins are laid over earlier ones.
 */
#include "game/house/characters/SpineSkineUtils.h"

#include "engine/core/Log.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/house/characters/CharacterIdExtensions.h"
#include "game/house/characters/CharacterRigCheck.h"

std::vector<std::string> SpineSkineUtils::GetSkinNames(const CharacterSkinData& data) {
    std::vector<std::string> names{CharacterIdExtensions::GetCharacterSkinName(data.id)};
    // The job skin depends on the character's type as well as the job, so the type is looked up
    // from the id.
    if (data.job != CharacterJobId::None)
        names.push_back(CharacterIdExtensions::GetJobSkinName(data.job, CharacterIdExtensions::GetType(data.id)));
    return names;
}

void SpineSkineUtils::SetCharacterSkin(engine::SkeletonAnimation& skeleton, const CharacterSkinData& data) {
    if (!skeleton.valid()) return;
    engine::Skin look;
    for (const std::string& name : GetSkinNames(data)) {
        const engine::Skin* skin = skeleton.data()->FindSkin(name);
        if (!skin) {
            engine::Log::Error("[SpineSkineUtils::SetCharacterSkin] Rig '{0}' has no skin '{1}'", CharacterRigCheck::RigFile(skeleton), name);
            continue;
        }
        look.AddSkin(*skin);
        // Only skins that were found enter the name: "a" and "b" give "a+b", and "b" alone gives
        // "b".
        look.name += (look.name.empty() ? "" : "+") + name;
    }
    skeleton.skeleton().SetSkin(look);
}
