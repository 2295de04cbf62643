#include "game/core/CameraUtils.h"

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"

float CameraUtils::UnitsPerPixel(const engine::Camera& camera) {
    // The projection is linear: the distance of one pixel is measured over the whole width,
    // which keeps the rounding of two nearby world points out of the result.
    float width = static_cast<float>(engine::Screen::width());
    return engine::Vec3::Distance(camera.ScreenToWorldPoint({0, 0}), camera.ScreenToWorldPoint({width, 0})) / width;
}

float CameraUtils::PixelsPerUnit(const engine::Camera& camera) { return 1.0f / UnitsPerPixel(camera); }
