/*
 * Maps rig units to pixels and flips y before the object's transform, or identity without one,
 * applies.
 */
#include "engine/rig/SkeletonGraphic.h"

#include "engine/core/Object.h"

namespace engine {

Affine2 SkeletonGraphic::RootMatrix() const {
    const Affine2 toPixels{pixelsPerUnit, 0, 0, -pixelsPerUnit, 0, 0};
    return (object() ? object()->transform.LocalToWorld() : Affine2{}) * toPixels;
}

}  // namespace engine
