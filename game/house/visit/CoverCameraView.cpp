/*
 * Scales the picture by the larger of the width and height ratios, so neither side falls short of
 * the view.
 */
#include "game/house/visit/CoverCameraView.h"

#include <algorithm>

void CoverCameraView::LateUpdate(float) {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Vec2 half = cam->HalfExtents();
    // A view of 19.2 x 14.4 gives 1.02 * max(1, 1.333) = 1.36.
    float scale = margin * std::max(2 * half.x / pictureSize.x, 2 * half.y / pictureSize.y);
    transform().SetLocalScale({scale, scale, 1});
}
