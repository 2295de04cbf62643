/*
 * Gives the planes the root's starting x once, then its current x on each late update. Start must
 * precede the updates, as travel is measured from that first value.
 */
#include "game/missions/scenery/ParallaxScrollingRoot.h"

#include "engine/core/Object.h"
#include "game/missions/scenery/ParallaxScrollingPlane.h"

void ParallaxScrollingRoot::Start() {
    float x = transform().position().x;
    for (const auto& plane : planes)
        if (plane) plane->Init(x);
}

void ParallaxScrollingRoot::LateUpdate(float) {
    float x = transform().position().x;
    for (const auto& plane : planes)
        if (plane) plane->OnPositionUpdated(x);
}
