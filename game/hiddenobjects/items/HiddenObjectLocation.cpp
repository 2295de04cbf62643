/*
 * Keeps at most one item as a child of the place and owns it: a replaced or removed item is
 * destroyed. SetItem and Reset both remove the old item first and then switch the decoration
 * opposite ways. Reset also disarms, while SetItem leaves the armed state as it was.
 */
#include "game/hiddenobjects/items/HiddenObjectLocation.h"

#include "engine/core/Object.h"
#include "game/core/EnumExtensions.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"

void HiddenObjectLocation::SetItem(HiddenObjectItem* newItem) {
    // The old item is destroyed here, so newItem must not be the one already held.
    RemoveItem();
    if (engine::Object* decoration = defaultItem.Get()) decoration->SetActive(false);
    // Null leaves the place empty with its decoration hidden.
    if (!newItem) return;
    engine::Object* o = newItem->object();
    o->SetParent(object());
    o->transform.SetLocalScale({1, 1, 1});
    o->transform.SetLocalPosition({0, 0, 0});
    newItem->SetVerticalAlignment(HiddenObjectItem::VerticalAlignment::Bottom);
    item = newItem;
}

void HiddenObjectLocation::Reset() {
    RemoveItem();
    if (engine::Object* decoration = defaultItem.Get()) decoration->SetActive(true);
    SetTouchActive(false);
}

void HiddenObjectLocation::RemoveItem() {
    if (HiddenObjectItem* old = item.Get()) {
        // Hidden first, so it is out of sight even if the destruction takes effect later.
        old->object()->SetActive(false);
        engine::Destroy(old->object());
    }
    item = {};
}

void HiddenObjectLocation::SetTouchActive(bool active) {
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(active);
    _touchIsActive = active;
}

void HiddenObjectLocation::OnTouched() { onLocationTouched.Raise(id); }

LocationData HiddenObjectLocation::ToData() const { return {id, size, roomId}; }

std::string HiddenObjectLocation::DebugText() const {
    const HiddenObjectItem* held = item.Get();
    return "id=" + std::to_string(id) + " size=" + EnumName(size) + " item=" + (held ? held->object()->name : std::string("none")) +
           " armed=" + (_touchIsActive ? "True" : "False");
}
