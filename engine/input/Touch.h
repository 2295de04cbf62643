#pragma once
// Touch: one finger on the screen during one frame. Screen points are pixels with the origin
// at the bottom-left corner and y pointing up. The mouse is finger 0; touch fingers are 1 up.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/EnumTable.h"

namespace engine {

// Phase of a finger in this frame.
#define TOUCH_PHASE_VALUES(X)                                              \
    X(Began, 0)      /* it came down this frame */                         \
    X(Moved, 1)      /* it is down and moved since the last frame */       \
    X(Stationary, 2) /* it is down and did not move */                     \
    X(Ended, 3)      /* it was lifted this frame (at `position`) */        \
    X(Canceled, 4)   /* the system took it away (focus lost); no click follows */
RH_ENUM_DECLARE(TouchPhase, int32_t, TOUCH_PHASE_VALUES)

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Where it is now and where it came down, in screen pixels.
    Vec2 position;
    Vec2 startPosition;
    // Movement since the last frame, in screen pixels.
    Vec2 deltaPosition;
    // Unscaled runtime clock when it came down.
    int64_t startMicros = 0;
};

}  // namespace engine
