#pragma once
// CoverCameraView: scales the sky with the camera's zoom so that it covers the view; an
// ObjectFollower keeps it behind the camera. The sky is far away: it does not move with the house,
// and its picture is never drawn larger than the screen.

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class CoverCameraView : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    // The picture's size in world units at scale 1 (19.2 x 10.8 for a 1920 x 1080 picture).
    engine::Vec2 pictureSize{19.2f, 10.8f};
    // A little over the view, so that a frame of dragging never shows an edge.
    float margin = 1.02f;
    void LateUpdate(float) override;
    const char* TypeName() const override { return "CoverCameraView"; }
};
