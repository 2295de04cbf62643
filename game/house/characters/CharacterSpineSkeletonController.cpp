/*
 * Makes one skeleton of the set the only one whose object is active. Both public selectors go
 * through Activate, which switches the objects, initializes the chosen skeleton if it is not valid
 * yet and then runs the rig check on it. The selection is not stored: active() and activeType()
 * read it back from the objects' own active flags, so an object switched elsewhere changes their
 * answer.
 */
#include "game/house/characters/CharacterSpineSkeletonController.h"

#include "engine/core/Object.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/house/characters/CharacterRigCheck.h"

namespace {

void SetActive(engine::SkeletonAnimation* skeleton, bool active) {
    if (skeleton && skeleton->object()) skeleton->object()->SetActive(active);
}

}  // namespace

engine::SkeletonAnimation* CharacterSpineSkeletonController::Activate(CharacterTypeId type, bool ui) {
    engine::SkeletonAnimation* chosen = nullptr;
    for (GenderSkeletonData& s : skeletons) {
        engine::SkeletonAnimation* world = s.skeletonAnimation.Get();
        engine::SkeletonAnimation* graphic = s.skeletonAnimationUI.Get();
        // The first usable entry of a type wins: with two Male entries the second gets null here
        // and is switched off. If the wanted reference of an entry is empty, chosen stays null and
        // a later entry of the same type can still be picked.
        engine::SkeletonAnimation* wanted = s.type == type && !chosen ? (ui ? graphic : world) : nullptr;
        SetActive(world, wanted && wanted == world);
        SetActive(graphic, wanted && wanted == graphic);
        if (wanted) chosen = wanted;
    }
    if (chosen) {
        if (!chosen->valid()) chosen->Initialize();
        CharacterRigCheck::Check(*chosen);
    }
    return chosen;
}

engine::SkeletonAnimation* CharacterSpineSkeletonController::SetSkeleton(CharacterTypeId type) { return Activate(type, false); }

engine::SkeletonGraphic* CharacterSpineSkeletonController::SetSkeletonAnimationUI(CharacterTypeId type) {
    // The downcast holds because with ui set Activate returns either a skeletonAnimationUI
    // reference or null.
    return static_cast<engine::SkeletonGraphic*>(Activate(type, true));
}

engine::SkeletonAnimation* CharacterSpineSkeletonController::active() const {
    for (const GenderSkeletonData& s : skeletons)
        for (engine::SkeletonAnimation* skeleton : {static_cast<engine::SkeletonAnimation*>(s.skeletonAnimation.Get()),
                                                    static_cast<engine::SkeletonAnimation*>(s.skeletonAnimationUI.Get())})
            if (skeleton && skeleton->object() && skeleton->object()->activeSelf()) return skeleton;
    return nullptr;
}

CharacterTypeId CharacterSpineSkeletonController::activeType() const {
    engine::SkeletonAnimation* current = active();
    for (const GenderSkeletonData& s : skeletons)
        if (current && (s.skeletonAnimation.Get() == current || s.skeletonAnimationUI.Get() == current)) return s.type;
    return CharacterTypeId::None;
}

std::string CharacterSpineSkeletonController::DebugText() const { return "skeleton=" + EnumName(activeType()); }
