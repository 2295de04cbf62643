/*
 * Start decides once whether the mouse shows on this visit and, if so, leaves the wait to a
 * routine, which then queues the animations on one track.
 */
#include "game/house/decorations/MouseDecoration.h"

#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

void MouseDecoration::Start() {
    engine::Random& random = engine::Random::Shared();
    // Range gives 0 to 99, and the 30 values from 0 to 29 pass.
    _willAppear = random.Range(0, 100) < PROBABILITY;
    if (!_willAppear) return;
    _appearDelay = random.Range(APPEAR_MIN, APPEAR_MAX);
    StartRoutine(AppearAfter(_appearDelay));
}

engine::Routine MouseDecoration::AppearAfter(int seconds) {
    co_await engine::WaitSeconds(static_cast<float>(seconds));
    _appeared = true;
    engine::SkeletonAnimation* mouse = mouseAnimation.Get();
    if (!mouse || !mouse->valid()) co_return;
    engine::AnimationState& track = mouse->state();
    track.SetAnimation(TRACK, "appear", false);
    engine::Random& random = engine::Random::Shared();
    // Each gesture has its own even chance, so between none and three of them play, in this order,
    // between "appear" and "action".
    for (const char* gesture : {"wait", "idle", "blink"})
        if (random.Range(0, 2) == 0) track.AddAnimation(TRACK, gesture, false, 0);
    track.AddAnimation(TRACK, "action", false, 0);
}

std::string MouseDecoration::DebugText() const {
    if (_appeared) return "appeared";
    if (_willAppear) return "waiting " + std::to_string(_appearDelay) + "s";
    return "hidden";
}
