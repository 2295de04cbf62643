/*
 * Answers a touch with a random animation and sound pair, and keeps a touch count and the last
 * animation's name for DebugText().
 */
#include "game/house/ambient/TouchAnimationTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

void TouchAnimationTrigger::Awake() {
    if (!GetComponent<engine::Collider2D>()) engine::Log::Warning("[TouchTrigger] Collider2D missing on object {0}", object()->name);
}

void TouchAnimationTrigger::OnPointerDown(const engine::PointerEventData&) {
    // Without this there would be no valid index to draw.
    if (animationSoundPairs.empty()) return;
    // Relies on the integer Range leaving out its upper bound: 3 pairs give index 0, 1 or 2.
    const AnimationSoundPair& pair = animationSoundPairs[ambient::Random().Range(0, static_cast<int>(animationSoundPairs.size()))];
    ambient::PlayOnce(skeletonAnimation.Get(), pair);
    ambient::PlaySound(pair.soundId);
    ++_touches;
    // A pair without an animation gets a placeholder, so DebugText() still shows that something
    // was picked.
    _last = pair.animationId.empty() ? "(sound)" : pair.animationId;
}

std::string TouchAnimationTrigger::DebugText() const {
    return "touches=" + std::to_string(_touches) + (_last.empty() ? std::string() : " last=" + _last);
}
