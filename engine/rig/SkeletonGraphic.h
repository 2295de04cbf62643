#pragma once
// SkeletonGraphic: a rig drawn inside an interface screen. It plays like a SkeletonAnimation;
// its draw data is in screen pixels of the object's canvas space: the object's transform gives
// the position in pixels, one rig unit is `pixelsPerUnit` pixels and y grows downwards.
// A Canvas above it draws it among the interface elements (engine/ui/CanvasSkeleton.h), in
// canvas units (y up) placed by its RectTransform.

#include "engine/rig/SkeletonAnimation.h"

namespace engine {

class SkeletonGraphic : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;

    // Pixels per rig unit at the reference resolution (100: one world unit).
    float pixelsPerUnit = 100;

    const char* TypeName() const override { return "SkeletonGraphic"; }

protected:
    Affine2 RootMatrix() const override;
};

}  // namespace engine
