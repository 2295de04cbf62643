/*
 * Turns drag events into world positions for the object, keeping the grab offset and asking
 * shouldDrag before each move.
 */
#include "game/minigames/sorting/DragAndDropObject.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"

engine::Vec3 DragAndDropObject::PointerInWorld(engine::Vec2 screenPoint) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    engine::Vec3 p = camera->ScreenToWorldPoint(screenPoint);
    p.z = camera->transform().position().z + _depthDistance;
    return p;
}

// The depth must be set before PointerInWorld is called, since that call uses it. With the camera
// at z -10 and the object at 3, the depth is 13, the pointer lands at z 3 and the offset has no z
// part, so dragging keeps the object's depth.
void DragAndDropObject::OnBeginDrag(const engine::PointerEventData& event) {
    _startPosition = transform().position();
    engine::Camera* camera = engine::Camera::Main();
    _depthDistance = camera ? std::fabs(_startPosition.z - camera->transform().position().z) : 0;
    _offset = _startPosition - PointerInWorld(event.position);
}

void DragAndDropObject::OnDrag(const engine::PointerEventData& event) {
    if (engine::Input::touchCount() > 1) return;
    engine::Vec3 target = PointerInWorld(event.position) + _offset;
    if (shouldDrag && shouldDrag(target)) transform().SetPosition(target);
}

void DragAndDropObject::OnEndDrag(const engine::PointerEventData&) { _offset = {0, 0, 0}; }
