#include "game/core/CameraUtils.h"

#include "engine/core/Camera.h"

float CameraUtils::UnitsPerPixel(const engine::Camera& camera) {
    return engine::Vec3::Distance(camera.ScreenToWorldPoint({0, 0}), camera.ScreenToWorldPoint({1, 0}));
}

float CameraUtils::PixelsPerUnit(const engine::Camera& camera) { return 1.0f / UnitsPerPixel(camera); }
