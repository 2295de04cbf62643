/*
 * Borrows the sprite of a created item for the display's image, with ClaimCurrentItem as the
 * common reset at wake-up, before each new item and on a find.
 */
#include "game/hiddenobjects/items/ItemUIView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"

void ItemUIView::OnViewAwake() { ClaimCurrentItem(); }

void ItemUIView::ShowItem(const std::string& id) {
    ClaimCurrentItem();
    HiddenObjectItem* item = HiddenObjectItem::Create(id, object()->parent());
    if (item) {
        // The item serves only as the source of the sprite, so its own object stays hidden until
        // it is destroyed.
        item->object()->SetActive(false);
        _currentItem = item;
        if (engine::Image* picture = image.Get()) {
            picture->sprite = item->sprite();
            picture->SetNativeSize();
        }
    }
    engine::Object* box = content.Get();
    if (!box) return;
    box->SetActive(true);
    _popUp = engine::Tweens::Scale(box, 1.0f, ITEM_POP_UP_DURATION).SetDelay(ITEM_POP_UP_DELAY).SetEase(engine::Ease::OutBack);
}

void ItemUIView::ClaimCurrentItem() {
    // Stopped first, because after a find within the 3-second delay the waiting tween could still
    // scale the cleared box.
    _popUp.Kill(false);
    if (HiddenObjectItem* item = _currentItem.Get()) engine::Destroy(item->object());
    _currentItem = {};
    if (engine::Object* box = content.Get()) {
        box->transform.SetLocalScale({0, 0, 1});
        box->SetActive(false);
    }
}

std::string ItemUIView::DebugText() const {
    const HiddenObjectItem* item = _currentItem.Get();
    return "item=" + (item ? item->object()->name : std::string("none"));
}
