#pragma once
// AspectRatioWidthScaler: the factor cameras multiply their orthographic size by, so that the
// visible width is that of a 16:9 screen on every screen (a 4:3 screen gets 1.333 times the size).

#include "engine/core/Component.h"

class AspectRatioWidthScaler : public engine::Component {
public:
    // Width over height of the screens the scenes are laid out for (16:9).
    static constexpr float DEFAULT_ASPECT_RATIO = 1.7777778f;

    // DEFAULT_ASPECT_RATIO over the screen's aspect ratio; 1 until computed.
    float cameraSizeScaleFactor = 1;

    // Computes cameraSizeScaleFactor from the current screen size and logs the ratio.
    void UpdateCameraSizeScaleFactor();
};
