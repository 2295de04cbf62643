/*
 * Keeps a registry of enabled cameras and converts between world units and screen pixels. OnEnable
 * and OnDisable maintain the registry, from which AllCameras and Main choose by depth. Both
 * conversions derive their scale from UnitsPerPixel, so they stay inverses of each other.
 */
#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Registry().push_back(this); }

// The registry holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { std::erase(Registry(), this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = Registry();
    // Sorts a copy; cameras of equal depth keep the order they were enabled in.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main() {
    auto all = AllCameras();
    for (Camera* c : all)
        if (c->object()->tag == "MainCamera") return c;
    return all.empty() ? nullptr : all.front();
}

float Camera::aspect() const {
    Runtime& rt = Runtime::Current();
    return static_cast<float>(rt.screenWidth()) / static_cast<float>(rt.screenHeight());
}

Vec2 Camera::HalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(Runtime::Current().screenHeight()); }

// With size 5.4 on a 1920 x 1080 screen and the camera at x 0, world x 1 gives 1 * 100 + 960 =
// 1060.
Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Runtime& rt = Runtime::Current();
    Vec3 c = transform().position();
    float ppu = 1.0f / UnitsPerPixel();
    return {(world.x - c.x) * ppu + rt.screenWidth() * 0.5f, (world.y - c.y) * ppu + rt.screenHeight() * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Runtime& rt = Runtime::Current();
    Vec3 c = transform().position();
    float upp = UnitsPerPixel();
    return {c.x + (screen.x - rt.screenWidth() * 0.5f) * upp, c.y + (screen.y - rt.screenHeight() * 0.5f) * upp, 0};
}

}  // namespace engine
