/*
 * Works out the overlap of two axis-aligned rectangles, the camera's view and the area, and turns
 * its share of the view into a volume. Everything is computed afresh on each call, so callers
 * decide how often to look.
 */
#include "game/house/ambient/AreaAudibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"

float AreaAudibility::audibility() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 1.0f;
    const engine::Vec2 view = camera->HalfExtents();
    const engine::Vec3 eye = camera->transform().position();
    const engine::Vec3 at = transform().position();
    const engine::Vec3 scale = transform().lossyScale();
    // A mirrored object has a negative scale; the absolute value keeps the extents positive.
    const float halfW = std::fabs(size.x * scale.x) / 2, halfH = std::fabs(size.y * scale.y) / 2;
    const float w = std::min(eye.x + view.x, at.x + halfW) - std::max(eye.x - view.x, at.x - halfW);
    const float h = std::min(eye.y + view.y, at.y + halfH) - std::max(eye.y - view.y, at.y - halfH);
    if (w <= 0 || h <= 0 || view.x <= 0 || view.y <= 0) return 0.0f;
    // The divisor is the full view area, from half extents. A 19.2 by 10.8 area wholly inside a
    // view twice as wide and high covers a quarter of it, giving 0.5.
    return std::min(1.0f, std::sqrt(w * h / (4 * view.x * view.y)));
}

float AreaAudibility::Of(const engine::Object& object) {
    // The search starts at the object itself and stops at the first area found, so nested areas do
    // not multiply.
    for (const engine::Object* o = &object; o; o = o->parent())
        if (const auto* area = o->GetComponent<AreaAudibility>()) return area->audibility();
    return 1.0f;
}

std::string AreaAudibility::DebugText() const {
    char text[32];
    std::snprintf(text, sizeof text, "audible=%.2f", audibility());
    return text;
}
