/*
 * Computes the plane's x from recorded starts, not frame by frame, so rounding errors do not build
 * up.
 */
#include "game/missions/scenery/ParallaxScrollingPlane.h"

#include "engine/core/Object.h"

void ParallaxScrollingPlane::Awake() { _xStart = transform().position().x; }

void ParallaxScrollingPlane::OnPositionUpdated(float x) {
    engine::Vec3 p = transform().position();
    // With factor 0.5, a root going from 10 to 14 shifts the plane by 2.
    p.x = _xStart + (x - _x0) * followFactor;
    transform().SetPosition(p);
}
