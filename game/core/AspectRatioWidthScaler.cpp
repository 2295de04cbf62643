/*
 * Turns the current screen size into a scale factor for the camera size.
 */
#include "game/core/AspectRatioWidthScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

void AspectRatioWidthScaler::UpdateCameraSizeScaleFactor() {
    const engine::Runtime& runtime = engine::Runtime::Current();
    // The runtime keeps both sides at one pixel or more.
    int width = runtime.screenWidth();
    int height = runtime.screenHeight();
    // Both sides are cast first, since integer division would turn 1920 / 1080 into 1.
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    engine::Log::Info("[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: {0} / {1} = {2:##.##} (default={3:##.##})", width, height, ratio, DEFAULT_ASPECT_RATIO);
    // A 2:1 screen gives about 0.89, so wider screens get a smaller size.
    cameraSizeScaleFactor = DEFAULT_ASPECT_RATIO / ratio;
}
