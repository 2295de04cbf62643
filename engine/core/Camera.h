#pragma once
// Camera: an orthographic view of the world. Its object's position is the centre of the view;
// `orthographicSize` is half the visible height in world units (5.4 shows 10.8 units, one
// 1920 x 1080 room at 100 pixels per unit). Input and rendering share this projection.
// Screen points are pixels with the origin at the bottom-left corner and y pointing up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.4f;
    // Cameras draw in ascending depth; the main camera is the first active one tagged
    // "MainCamera", or else the active camera of lowest depth.
    float depth = 0;
    // Background colour as 0xRRGGBB, cleared before the camera draws when `clearBackground`.
    uint32_t backgroundColor = 0x000000;
    bool clearBackground = true;

    static Camera* Main();
    // Every enabled camera of the loaded scenes, by ascending depth.
    static std::vector<Camera*> AllCameras();

    float aspect() const;
    // Visible half width and half height in world units.
    Vec2 HalfExtents() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world point under a screen point (z of the camera's plane is 0).
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
