#pragma once
// Touch: one finger on the screen during one frame. Screen points are pixels with the origin
// at the bottom-left corner and y pointing up. The mouse is finger 0; touch fingers are 1 up.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Phase of a finger in this frame.
enum class TouchPhase {
    Began,       // it came down this frame
    Moved,       // it is down and moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame (at `position`)
    Canceled     // the system took it away (focus lost); no click follows
};
const char* EnumName(TouchPhase phase);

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
