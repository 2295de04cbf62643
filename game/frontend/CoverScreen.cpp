/*
 * Zooms in on screens wider than 16:9: at an aspect of 2 the half-height drops from 5.4 to 4.8.
 */
#include "game/frontend/CoverScreen.h"

#include <algorithm>

#include "engine/core/Camera.h"

void CoverScreen::LateUpdate(float) {
    auto* cam = GetComponent<engine::Camera>();
    cam->orthographicSize = size16by9 * std::min(1.0f, (16.0f / 9.0f) / cam->aspect());
}
