/*
 * Steps an index through a list of animation names and loops the chosen one on the skeleton. Start
 * is not overridden, so nothing is shown by this component until NextState is called.
 */
#include "game/house/ambient/CycleThroughSpineAnimationsController.h"

#include "engine/core/Log.h"
#include "engine/rig/SkeletonAnimation.h"

void CycleThroughSpineAnimationsController::NextState() {
    // Also keeps the modulo below from dividing by zero.
    if (animationIds.empty()) return;
    _currentIndex = (_currentIndex + 1) % static_cast<int>(animationIds.size());
    const std::string& name = animationIds[_currentIndex];
    engine::Log::Info("[CycleThroughSpineAnimationsController::NextState] Setting state {0}", name);
    // The index has already moved on, so a call without a usable skeleton still uses up an entry.
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && skeleton->valid())
        skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, name, true);
}

std::string CycleThroughSpineAnimationsController::DebugText() const {
    return "state=" + std::to_string(_currentIndex) + (animationIds.empty() ? std::string() : " " + animationIds[_currentIndex]);
}
