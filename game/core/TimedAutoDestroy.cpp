/*
 * Start turns a positive lifetime into an absolute time that FixedUpdate compares with the clock;
 * otherwise the stamp stays -1, already past.
 */
#include "game/core/TimedAutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

void TimedAutoDestroy::Start() {
    if (secondsUntilRemove > 0) _killTimeStamp = static_cast<float>(engine::Time::time()) + static_cast<float>(secondsUntilRemove);
}

void TimedAutoDestroy::FixedUpdate(float /*dt*/) {
    if (static_cast<float>(engine::Time::time()) > _killTimeStamp && !object()->IsDestroying()) engine::Destroy(object());
}
