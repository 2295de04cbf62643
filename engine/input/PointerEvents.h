#pragma once
// Pointer events routed by the input system to components: a finger or the mouse pressing,
// releasing, clicking (released over what it pressed) and dragging. Each event goes to the
// front-most thing under the point: an interface element when the interface's raycaster
// reports one, otherwise the object of the front-most 2D collider. From there it bubbles up
// the parents to the first object with an active and enabled handler of that event, and every
// such handler on that object is called.

#include "engine/core/Math.h"

namespace engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels (origin bottom-left) now and where the pointer went down.
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the last frame in screen pixels.
    Vec2 delta;
    // The point under the pointer through the main camera (z = 0); the screen point when there is no camera.
    Vec3 worldPosition;
    // What the pointer went down on (null when nothing took it) and what is under it now.
    Object* pointerPress = nullptr;
    Object* pointerCurrent = nullptr;
    // True once the pointer moved beyond the drag threshold with a drag handler pressed.
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Called on the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Called when the pointer is released over the same handler it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// Called every frame the pointer moves while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
