/*
 * Places a rig in canvas space and draws it there, tinted white with the group opacity as alpha.
 */
#include "engine/ui/CanvasSkeleton.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Affine2 SkeletonGraphicToCanvas(const SkeletonGraphic& graphic) {
    const float k = graphic.pixelsPerUnit;
    // The rightmost factor applies first: rig units become canvas units before the object's own
    // transform acts.
    return ObjectToCanvas(graphic.object()) * Affine2{k, 0, 0, k, 0, 0};
}

void DrawSkeletonGraphic(DrawContext& ctx, SkeletonGraphic& graphic, float groupAlpha) {
    if (!graphic.valid() || groupAlpha <= 0) return;
    DrawSkeleton(ctx, graphic.skeleton(), SkeletonGraphicToCanvas(graphic), Color::White().WithAlpha(groupAlpha));
}

}  // namespace engine
