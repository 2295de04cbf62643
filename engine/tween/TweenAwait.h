#pragma once
// WaitFor: a routine wait that ends when a tween completes or dies (killed, or its target
// destroyed). Like WaitUntil it is checked at once and then in the routines phase of each
// frame, so a tween that completes in frame N's tweens phase resumes the routine in frame N+1.
//
//   co_await engine::WaitFor(engine::Tweens::Scale(badge, 1.0f, 0.5f));

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

// Waits until `tween` is complete or no longer active; a null handle does not wait.
WaitUntil WaitFor(Tween tween);

}  // namespace engine
