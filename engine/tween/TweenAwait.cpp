/*
 * Polls a handle captured by value, so the caller's may go.
 */
#include "engine/tween/TweenAwait.h"

namespace engine {

WaitUntil WaitFor(Tween tween) {
    return WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

}  // namespace engine
