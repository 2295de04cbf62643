/*
 * Widens the camera on screens narrower than 16:9: at 4:3 the half-height grows from 5.4 to 7.2,
 * which keeps the half-width at 9.6.
 */
#include "game/core/showcase/ShowcaseFitWidth.h"

#include <algorithm>

#include "engine/core/Camera.h"

void ShowcaseFitWidth::LateUpdate(float) {
    auto* cam = GetComponent<engine::Camera>();
    cam->orthographicSize = 5.4f * std::max(1.0f, (16.0f / 9.0f) / cam->aspect());
}
