#pragma once
// Gestures: the finger layer over the touches. Every finger raises fingerDown in its first
// frame, fingerSet every frame it is on the screen (its first frame included), fingerUp when it
// is lifted; a quick short touch raises fingerTap and a quick long one fingerSwipe, both right
// after fingerUp. Swipe and tap thresholds are in reference pixels of a 1080-pixel-high
// screen, scaled to the actual screen height.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/Touch.h"

namespace engine {

class Camera;

struct Finger {
    int index = 0;  // the touch's fingerId (0: the mouse)
    // Screen pixels (origin bottom-left): now, in the last frame and where it came down.
    Vec2 screenPosition;
    Vec2 lastScreenPosition;
    Vec2 startScreenPosition;
    // The points under them through the main camera (z = 0).
    Vec3 worldPosition;
    Vec3 startWorldPosition;
    // Seconds on the screen (unscaled).
    float age = 0;
    int64_t startMicros = 0;
    // True when it came down on an interface element.
    bool startedOverGui = false;
    // True in its first frame and in the frame it is lifted.
    bool down = false;
    bool up = false;

    // From where it came down to where it is, in screen pixels.
    Vec2 swipeScreenDelta() const { return screenPosition - startScreenPosition; }
    // The screen point `distance` units in front of the camera (main camera when null).
    Vec3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;
    Vec3 GetStartWorldPosition(float distance, const Camera* camera = nullptr) const;
};

class Gestures {
public:
    // A swipe travels at least this far (reference pixels) ...
    static constexpr float SWIPE_MIN_REFERENCE_PIXELS = 50;
    // ... and is lifted within this time of coming down.
    static constexpr int64_t SWIPE_MAX_MICROS = 500000;
    static constexpr float REFERENCE_SCREEN_HEIGHT = 1080;

    // Minimum swipe travel in pixels of a screen `screenHeight` pixels high.
    static float SwipeThresholdPixels(int screenHeight);

    Signal<const Finger&> fingerDown;
    Signal<const Finger&> fingerSet;
    Signal<const Finger&> fingerUp;
    Signal<const Finger&> fingerTap;
    Signal<const Finger&> fingerSwipe;

    // Fingers on the screen this frame (lifted ones included in their last frame).
    const std::vector<Finger>& fingers() const { return _fingers; }

    // Updates the fingers from this frame's touches and raises the events (the input system calls it).
    void Update(const std::vector<Touch>& touches, int64_t nowMicros, const std::vector<int>& beganOverGui);

private:
    std::vector<Finger> _fingers;
};

}  // namespace engine
