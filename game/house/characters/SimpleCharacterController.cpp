/*
 * Loops the current entry of a name list on one track. Start and StartNextAnimationLoop both go
 * through Loop, which does nothing without a valid skeleton or with an index outside the list.
 */
#include "game/house/characters/SimpleCharacterController.h"

#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

void SimpleCharacterController::Start() { Loop(); }

void SimpleCharacterController::StartNextAnimationLoop() {
    // With three names the index stops at 2, and the running loop is not restarted.
    if (animationIndex + 1 >= static_cast<int>(animationNames.size())) return;
    ++animationIndex;
    Loop();
}

void SimpleCharacterController::Loop() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton || !skeleton->valid() || animationIndex < 0 || animationIndex >= static_cast<int>(animationNames.size())) return;
    // Cleared first, so that the new loop starts at once instead of queuing behind the old one.
    skeleton->state().ClearTrack(TRACK);
    skeleton->state().AddAnimation(TRACK, animationNames[animationIndex], true, 0);
}

std::string SimpleCharacterController::DebugText() const {
    return animationIndex >= 0 && animationIndex < static_cast<int>(animationNames.size()) ? "loop=" + animationNames[animationIndex] : "";
}
