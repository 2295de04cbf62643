#pragma once
// ParallaxScrollingPlane: a layer that follows its root's movement along x by `followFactor`
// (0 keeps it still, 1 moves it with the root), for depth behind the scenery.

#include "engine/core/Component.h"

class ParallaxScrollingPlane : public engine::Component {
public:
    // Share of the root's movement the plane takes (0..1).
    float followFactor = 0.5f;

    // Records the root's world x at the start.
    void Init(float x) { _x0 = x; }
    // Puts the plane at its start x plus (x - start of the root) * followFactor, keeping y and z.
    void OnPositionUpdated(float x);

    void Awake() override;
    const char* TypeName() const override { return "ParallaxScrollingPlane"; }

private:
    float _xStart = 0;
    float _x0 = 0;
};
