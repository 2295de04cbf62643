/*
 * A tap sets a fountain animation if the skeleton is valid; the sound and the count of flushes do
 * not depend on it.
 */
#include "game/house/decorations/ToiletDecoration.h"

#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void ToiletDecoration::OnTouch() {
    // Range gives 0 or 1, and 0 picks the duck.
    const bool duck = engine::Random::Shared().Range(0, 2) == 0;
    engine::SkeletonAnimation* fountain = fountainAnimation.Get();
    if (fountain && fountain->valid()) fountain->state().SetAnimation(TRACK, duck ? "blast-duck" : "blast", false);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::ToiletFlushing);
    ++_flushes;
}
