/*
 * Start and OnTouch set an index into states, then Play loops the animation of that name.
 */
#include "game/house/decorations/WatertapDecoration.h"

#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

void WatertapDecoration::Start() {
    // A random state among all but the last: with two states, always the first.
    const int choices = static_cast<int>(states.size()) - 1;
    // Three states give 0 or 1; one state or none makes choices 0 or -1, and index is 0.
    index = choices > 0 ? engine::Random::Shared().Range(0, choices) : 0;
    Play();
}

void WatertapDecoration::OnTouch() {
    if (states.empty()) return;
    index = (index + 1) % static_cast<int>(states.size());
    Play();
}

std::string WatertapDecoration::current() const {
    // An index outside the list gives an empty name, on which Play changes nothing.
    return index >= 0 && index < static_cast<int>(states.size()) ? states[index] : std::string();
}

void WatertapDecoration::Play() {
    engine::SkeletonAnimation* water = waterAnimation.Get();
    if (water && water->valid() && !current().empty()) water->state().SetAnimation(TRACK, current(), true);
}
