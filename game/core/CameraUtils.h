#pragma once
// CameraUtils: the scale between screen pixels and world units of an orthographic camera.

namespace engine {
class Camera;
}

class CameraUtils {
public:
    // The world distance between the screen points (0, 0) and (1, 0): 0.01 for a camera of
    // size 5.4 on a 1080-pixel-high screen.
    static float UnitsPerPixel(const engine::Camera& camera);
    // Screen pixels per world unit: 1 / UnitsPerPixel.
    static float PixelsPerUnit(const engine::Camera& camera);
};
