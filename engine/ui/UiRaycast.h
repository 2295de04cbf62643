#pragma once
// The interface's answer to "what is under this screen point" for the input system, which asks
// it before the world's colliders (InputSystem::SetUiRaycaster(engine::UiRaycast); the driver
// installs it). Pointer events then go to the handlers of engine/input/PointerEvents.h on the
// element or its parents: buttons, toggles and drop-downs implement down, up and click.
// Screen points are pixels with the origin at the bottom-left, y up (as Camera uses).

#include "engine/core/Math.h"

namespace engine {

class Object;

// The object of the topmost graphic under the point that catches pointers (raycastTarget, and
// no canvas group above it with blocksRaycasts off), or null. Later canvases are on top; within
// a canvas, later siblings and children are on top. An element that catches pointers hides the
// world behind it even when nothing on it handles them.
Object* UiRaycast(Vec2 screenPoint);

}  // namespace engine
