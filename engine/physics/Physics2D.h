#pragma once
// Physics2D: point queries over the physics worlds of every loaded scene, and the draw-order
// key they sort by.
//
// "In front" is decided by DrawOrderKey: sorting layer, then order in layer, then the smaller
// world z of the collider's object (nearer the camera), then the collider enabled later. The
// physics module knows only z; the renderer fills layer and order through
// SetDrawOrderProvider so that taps hit what the child sees on top.

#include <functional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics2D {
public:
    // Fills sorting layer and order of a collider's drawing into a key whose z and serial are set.
    using DrawOrderProvider = std::function<void(const Collider2D& collider, DrawOrderKey& key)>;

    // The front-most collider containing `point` in any loaded scene, or null.
    static Collider2D* OverlapPoint(Vec2 point);
    // Every collider containing `point` in the loaded scenes, front-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);

    // The key a collider sorts by in point queries.
    static DrawOrderKey DrawOrderOf(const Collider2D& collider);
    // Installs the renderer's provider (null: z only).
    static void SetDrawOrderProvider(DrawOrderProvider provider);
    // Sorts colliders front-most first.
    static void SortFrontToBack(std::vector<Collider2D*>& colliders);
};

}  // namespace engine
