/*
 * Shared parts for those who ask for items: placing a picture in the hand, removing it, and
 * showing it in a speech bubble. Subclasses supply the behaviour, as AskForItem and Clear do
 * nothing here. The held item is not stored in a field; it is found among the active children of
 * itemContainer, so HoldItem must come before SetBubbleVisible for the bubble to show it.
 */
#include "game/hiddenobjects/askers/ItemAskerController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"

RH_ENUM_DEFINE_NAMED(ItemAskerController::State, "ItemAskerController.State", ITEM_ASKER_STATE_VALUES)

void ItemAskerController::AskForItem(HiddenObjectItem*) {}

void ItemAskerController::Clear() {}

void ItemAskerController::HoldItem(HiddenObjectItem* item) {
    engine::Object* container = itemContainer.Get();
    if (!item || !container) return;
    engine::Object* o = item->object();
    // Parented first, because the local scale and position below are relative to the new parent.
    o->SetParent(container);
    o->transform.SetLocalScale({1, 1, 1});
    o->transform.SetLocalPosition({0, 0, 0});
    item->SetSortingLayer(SORTING_LAYER_OVERLAY, ITEM_SORTING_ORDER);
}

void ItemAskerController::DropItems() {
    engine::Object* container = itemContainer.Get();
    if (!container) return;
    for (engine::Object* child : container->Children()) {
        // Deactivated as well as destroyed, so that SetBubbleVisible, which considers only active
        // children, no longer takes it for the held item.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

void ItemAskerController::SetBubbleVisible(bool visible) {
    if (engine::SpriteRenderer* picture = bubbleItem.Get()) {
        engine::Object* container = itemContainer.Get();
        HiddenObjectItem* held = nullptr;
        if (container)
            for (engine::Object* child : container->Children())
                if (child->activeSelf())
                    if (HiddenObjectItem* candidate = child->GetComponent<HiddenObjectItem>()) held = candidate;
        if (held) {
            picture->sprite = held->sprite();
            engine::Vec2 size = picture->sprite.NativeSize();
            float side = std::max(size.x, size.y);
            // Scales the larger side to bubbleItemSize and keeps the proportions: with 1.3, a
            // sprite of 2.6 by 1.3 gets scale 0.5 and appears as 1.3 by 0.65. An empty sprite of
            // size 0 keeps scale 1, which avoids a division by zero.
            float scale = side > 0 ? bubbleItemSize / side : 1.0f;
            picture->object()->transform.SetLocalScale({scale, scale, 1});
        }
    }
    if (engine::Object* bubble = askForItemContainer.Get()) bubble->SetActive(visible);
}

std::string ItemAskerController::DebugText() const { return "state=" + EnumName(_state); }
