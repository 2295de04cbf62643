#pragma once
// Pointer delivery into the interface. The interface sees pointers before the world: the input
// module calls UiPointerDown first and hands the pointer to the world only when it returns false.
//   UiRaycast      the topmost element under a screen point that catches pointers
//   UiPointerDown  a finger or the mouse went down: the element under it (and the first pointer
//                  handler on it or above it) gets OnPointerDown
//   UiPointerUp    it went up: the pressed handler gets OnPointerUp, and OnPointerClick when the
//                  release is over the same handler (controls react on release inside)
// Screen points are pixels with the origin at the bottom-left, y up (as Camera uses).

#include "engine/core/Math.h"

namespace engine {

class Component;
class Graphic;
class Object;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // screen pixels now
    Vec2 pressPosition;  // screen pixels where it went down
};

// Implemented by interface components that react to pointers.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // The pointer that went down on this handler moved; `inside` tells whether it is over it.
    virtual void OnPointerDrag(const PointerEvent&, bool /*inside*/) {}
};

// The object of the topmost graphic under the point that catches pointers (raycastTarget, and no
// group above it with blocksRaycasts off), or null. Later canvases are on top; within a canvas,
// later siblings and children are on top.
Object* UiRaycast(Vec2 screenPoint);
// Delivers a pointer going down; true when the interface took it (something was hit).
bool UiPointerDown(int pointerId, Vec2 screenPoint);
// Delivers a pointer moving to the handler it went down on (OnPointerDrag); controls show their
// pressed look only while the pointer is over them.
void UiPointerMove(int pointerId, Vec2 screenPoint);
// Delivers a pointer going up; true when the pointer had gone down on the interface.
bool UiPointerUp(int pointerId, Vec2 screenPoint);
// Forgets every pressed pointer (scene changes, focus loss) without delivering anything.
void UiCancelPointers();
// True while a pointer that went down on the interface is held.
bool UiPointerIsPressed(int pointerId);

}  // namespace engine
