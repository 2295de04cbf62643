/*
 * Copies the target's world position plus the offset onto the chosen axes in LateUpdate. The other
 * axes are written back with the value just read, so whatever else moves the object can still
 * drive them.
 */
#include "game/house/ObjectFollower.h"

#include <fmt/format.h>

#include "engine/core/Object.h"

void ObjectFollower::LateUpdate(float) {
    engine::Object* followed = target.Get();
    if (!followed || !(x || y || z)) return;
    engine::Vec3 to = followed->transform.position();
    engine::Vec3 position = transform().position();
    if (x) position.x = to.x + offset.x;
    if (y) position.y = to.y + offset.y;
    if (z) position.z = to.z + offset.z;
    transform().SetPosition(position);
}

std::string ObjectFollower::DebugText() const {
    return fmt::format("axes={}{}{} offset=({}, {}, {})", x ? "x" : "", y ? "y" : "", z ? "z" : "", offset.x, offset.y, offset.z);
}
