/*
 * Adds the offset to the whole target position, then chooses on each axis between that sum and the
 * object's current value.
 */
#include "game/house/ambient/ObjectFollower.h"

#include "engine/core/Object.h"

void ObjectFollower::LateUpdate(float) {
    engine::Object* t = target.Get();
    if (!t || !(x || y || z)) return;
    engine::Vec3 at = t->transform.position() + offset;
    engine::Vec3 p = transform().position();
    transform().SetPosition({x ? at.x : p.x, y ? at.y : p.y, z ? at.z : p.z});
}
