/*
 * Filters trigger contacts down to draggable things of the area's own kind and announces them
 * through onCollectedItem; scoring is left to the listener.
 */
#include "game/minigames/sorting/SortTheThingsCollectionArea.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/sorting/SortTheThingsItem.h"

bool SortTheThingsCollectionArea::Contains(engine::Vec2 point) const {
    // A missing or disabled collider counts as containing nothing.
    auto* collider = GetComponent<engine::Collider2D>();
    return collider && collider->isActiveAndEnabled() && collider->OverlapPoint(point);
}

void SortTheThingsCollectionArea::OnTriggerEnter2D(const engine::Collision2D& collision) {
    if (!collision.otherObject) return;
    auto* item = collision.otherObject->GetComponent<SortTheThingsItem>();
    // A collected thing is no longer draggable, so touching the area again raises nothing.
    if (!item || !item->isDraggable() || item->typeId() != _typeId) return;
    onCollectedItem.Raise(item);
}

std::string SortTheThingsCollectionArea::DebugText() const { return "kind=" + std::to_string(_typeId); }
