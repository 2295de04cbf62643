/*
 * Scales the turn by the frame time, so the speed does not depend on the frame rate.
 */
#include "game/core/showcase/ShowcaseSpin.h"

#include "engine/core/Math.h"

void ShowcaseSpin::Update(float dt) {
    engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + degreesPerSecond * dt});
}
