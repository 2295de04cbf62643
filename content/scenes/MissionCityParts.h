#pragma once
// The pieces of the city streets: the puddles on the road pieces of a band, with their pooled
// splashes, and the accidents' sound.

#include <string>

#include "content/layout/SceneLayout.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class AnimationWithSound;

namespace content {

// The puddles the band's "puddles" list places on the piece drawn from `art` ("piece", "at",
// "size", "area"), each splashing under the wheels with splashes made now, before play
// (the band's "splash": "ring", "drop", "drops", "gravity", "spray", "count").
void Puddles(engine::Object* piece, const LayoutNode& band, const std::string& art);
// The accident's sound ("sound", an AudioId name) with the patient's animation, played over
// and over on the patient until the rescue.
AnimationWithSound* AccidentSound(engine::SkeletonAnimation* patient, const LayoutNode& look);

}  // namespace content
