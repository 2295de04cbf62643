#pragma once
// ItemAskerController: whoever asks for a room's items (a staff character, the ghost). It is
// handed a fresh item graphic to hold, tries to catch the child's attention, asks when tapped and
// raises onSearchStarted when the item's hiding place may be armed.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
class SpriteRenderer;
}
class HiddenObjectItem;

class ItemAskerController : public engine::Component {
public:
    // Drawing layer of the held item picture.
    static constexpr const char* SORTING_LAYER_OVERLAY = "Overlay";
    // Order of the held picture in that layer.
    static constexpr int ITEM_SORTING_ORDER = 100;
#define ITEM_ASKER_STATE_VALUES(X) X(Inactive, 0) X(GetAttention, 1) X(AskForItem, 2) X(SearchStarted, 3)
    enum class State : int32_t { ITEM_ASKER_STATE_VALUES(RH_ENUM_VALUE) };

    // Raised when the search may begin.
    engine::Signal<> onSearchStarted;
    // Where the held item picture is placed.
    engine::Ref<engine::Object> itemContainer;
    // The speech bubble shown while asking.
    engine::Ref<engine::Object> askForItemContainer;
    // A picture inside the bubble that shows the asked item (may be absent).
    engine::Ref<engine::SpriteRenderer> bubbleItem;
    // The larger side of that picture in world units, whatever the item's size.
    float bubbleItemSize = 1.3f;

    // Starts getting attention, holding `item`.
    virtual void AskForItem(HiddenObjectItem* item);
    // Drops the item and returns to Inactive.
    virtual void Clear();
    // The tap on the asker.
    virtual void OnClick() {}
    State state() const { return _state; }

    std::string DebugText() const override;

protected:
    // Makes `item` a child of itemContainer, centred, drawn on the overlay layer.
    void HoldItem(HiddenObjectItem* item);
    // Destroys every object under itemContainer.
    void DropItems();
    // Shows or hides the speech bubble (with the held item's picture in it).
    void SetBubbleVisible(bool visible);

    State _state = State::Inactive;
};

RH_ENUM_FUNCTIONS(ItemAskerController::State)
