/*
 * Shifts its object's local x and y once in Awake(), which also draws both speeds; Update() then
 * adds speed times frame time, so the drift doesn't depend on the frame rate.
 */
#include "game/house/ambient/SkyMoverView.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

void SkyMoverView::Awake() {
    engine::Random& random = engine::Random::Shared();
    engine::Vec3 p = transform().localPosition();
    p.x += random.Range(-xOffset, xOffset);
    p.y += random.Range(-yOffset, yOffset);
    transform().SetLocalPosition(p);
    _speedX = random.Range(xSpeedMin, xSpeedMax);
    _speedY = random.Range(ySpeedMin, ySpeedMax);
}

void SkyMoverView::Update(float dt) {
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + _speedX * dt, p.y + _speedY * dt, p.z});
}
