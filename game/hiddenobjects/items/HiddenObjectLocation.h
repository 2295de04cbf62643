#pragma once
// HiddenObjectLocation: one hiding place of a room. It holds at most one item, standing on the
// place's origin, and can be tapped only while armed (its touch area is shown then).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/HiddenObjectSizeId.h"
#include "game/hiddenobjects/items/LocationData.h"

namespace engine {
class Object;
}
class HiddenObjectItem;

class HiddenObjectLocation : public engine::Component {
public:
    // Raised with `id` when the place is tapped.
    engine::Signal<int> onLocationTouched;
    // Largest item size the place takes.
    HiddenObjectSizeId size = HiddenObjectSizeId::None;
    // The tappable area; active only while the place is armed.
    engine::Ref<engine::Object> touchTrigger;
    // Decoration shown while no item lies here (may be absent).
    engine::Ref<engine::Object> defaultItem;
    // The item placed here, or null.
    engine::Ref<HiddenObjectItem> item;
    // Index of the place in the view's list, and its room, given at set-up.
    int id = 0;
    std::string roomId;

    // Whether the place is armed.
    bool touchIsActive() const { return _touchIsActive; }

    // Puts `newItem` here (replacing any item), standing on the place, and hides defaultItem.
    void SetItem(HiddenObjectItem* newItem);
    // Removes the item, shows defaultItem and disarms the place.
    void Reset();
    // Shows or hides the touch area.
    void SetTouchActive(bool active);
    // Raises onLocationTouched(id); wired to the tap on touchTrigger.
    void OnTouched();
    LocationData ToData() const;

    const char* TypeName() const override { return "HiddenObjectLocation"; }
    // "id=3 size=Small item=bell armed=True".
    std::string DebugText() const override;

private:
    void RemoveItem();
    bool _touchIsActive = false;
};
