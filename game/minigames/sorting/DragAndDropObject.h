#pragma once
// DragAndDropObject: moves its object with the finger that drags it. The object keeps the offset
// it had from the finger when the drag began, ignores the drag while more than one finger is on
// the screen, and moves only to places `shouldDrag` accepts (it stops at a border).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

class DragAndDropObject : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // The test of a target world position; the object moves there only when it answers true.
    std::function<bool(engine::Vec3)> shouldDrag = [](engine::Vec3) { return true; };

    // Where the object was when the last drag began (world units).
    engine::Vec3 startPosition() const { return _startPosition; }
    // Object position minus the finger's world point, kept through a drag; zero between drags.
    engine::Vec3 offset() const { return _offset; }

    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
    const char* TypeName() const override { return "DragAndDropObject"; }

private:
    // The finger's screen point in the world, `_depthDistance` in front of the main camera.
    engine::Vec3 PointerInWorld(engine::Vec2 screenPoint) const;

    engine::Vec3 _startPosition;
    engine::Vec3 _offset;
    float _depthDistance = 0;
};
