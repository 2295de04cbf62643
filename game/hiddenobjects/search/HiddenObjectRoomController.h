#pragma once
// HiddenObjectRoomController: a room's part in the hidden-object search: its hiding places and
// the asker of its items.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

class HiddenObjectItem;
class HiddenObjectLocation;
class ItemAskerController;

class HiddenObjectRoomController : public engine::Component {
public:
    // Raised when the room's asker has finished asking.
    engine::Signal<> onSearchStarted;
    // The character or ghost who asks for this room's items.
    engine::Ref<ItemAskerController> itemAsker;
    // Every hiding place under the room, inactive ones included, in hierarchy order.
    std::vector<engine::Ref<HiddenObjectLocation>> locations;

    // The room's id ("" without a RoomId).
    std::string id() const;
    // Hands `item` to the asker.
    void AskForItem(HiddenObjectItem* item);
    // Clears the asker.
    void ClearAskForItem();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "HiddenObjectRoomController"; }
    // "places=6".
    std::string DebugText() const override;

private:
    engine::Connection _onAskerSearchStarted;
};
