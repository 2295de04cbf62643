/*
 * Computes the camera size factor from the screen when called.
 */
#include "game/core/AspectRatioWidthScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

void AspectRatioWidthScaler::UpdateCameraSizeScaleFactor() {
    // Both sides are one pixel or more.
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    // Without the casts 1920 / 1080 would be 1.
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    engine::Log::Info("[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: {0} / {1} = {2:##.##} (default={3:##.##})", width, height, ratio, DEFAULT_ASPECT_RATIO);
    // Wider screens get less than 1: 2160 by 1080 gives 0.889.
    cameraSizeScaleFactor = DEFAULT_ASPECT_RATIO / ratio;
}
