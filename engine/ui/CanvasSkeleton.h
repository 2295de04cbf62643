#pragma once
// Interface rigs: a canvas draws each active SkeletonGraphic below it in hierarchy order among
// the images and labels, with the opacity of the canvas groups above it. The rig's origin sits
// at the object's place in the canvas (its RectTransform's pivot, or the nearest one above it),
// the object's scale and turn apply, y points up and one rig unit is `pixelsPerUnit` canvas
// units (reference pixels).

#include "engine/core/Transform.h"

namespace engine {

struct DrawContext;
class SkeletonGraphic;

// The matrix from the rig's space to canvas units.
Affine2 SkeletonGraphicToCanvas(const SkeletonGraphic& graphic);
// Draws the posed rig into a canvas context with `groupAlpha` from the groups above it.
void DrawSkeletonGraphic(DrawContext& canvasContext, SkeletonGraphic& graphic, float groupAlpha);

}  // namespace engine
