#pragma once
// HiddenObjectMediator: runs the hidden-object search in the house. It hides the current set in
// the places of fitting size, has the asker of the current item's room ask for it, arms the
// item's place when the asking is over, books the find and starts the next search while the
// house stays in its hidden-object phase, drawing a new set when the current one is used up.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Connection.h"
#include "game/core/EnumExtensions.h"
#include "game/core/HiddenObjects.h"
#include "game/hiddenobjects/items/LocationData.h"
#include "mvc/Mediator.h"

namespace engine {
class Random;
}
namespace mvc {
class Dispatcher;
class Injector;
}
class Configuration;
class HiddenObjectView;
class House;
class UIState;
class UserState;

class HiddenObjectMediator : public mvc::Mediator {
public:
#define HIDDEN_OBJECT_MEDIATOR_STATE_VALUES(X) X(None, 0) X(AskedToSearch, 1) X(Searching, 2)
    enum class State : int32_t { HIDDEN_OBJECT_MEDIATOR_STATE_VALUES(RH_ENUM_VALUE) };

    // Where the items of a set go: item by place id, and the items no free place could take.
    struct Hiding {
        std::map<int, HiddenObjects::Item> itemMap;
        std::vector<HiddenObjects::Item> failed;
    };
    // Gives each item, in order, the smallest free place that takes it (the first of equally
    // small ones in `places` order). No logging; InitializeHiddenObjects reports.
    static Hiding AssignPlaces(const std::vector<LocationData>& places, const std::vector<HiddenObjects::Item>& items);

    HiddenObjectMediator(mvc::Injector& injector, HiddenObjectView& view);

    House& house;
    Configuration& configuration;
    HiddenObjects& hiddenObjects;
    UserState& userState;
    UIState& uiState;

    virtual HiddenObjectView& hiddenObjectView() { return _hiddenObjectView; }
    virtual HiddenObjectView& view() { return hiddenObjectView(); }
    virtual void InitializeGame();
    virtual void StartSearchForNextItem();
    virtual void OnSearchStarted();
    virtual void CurrentItemFound();

    void OnRegister() override;
    void OnRemove() override;
    void OnHouseStateUpdated();
    void OnLocationTouched(int id);
    void InitializeHiddenObjects();

    State state() const { return _state; }
    const std::map<int, HiddenObjects::Item>& itemMap() const { return _itemMap; }

protected:
    mvc::Dispatcher& _dispatcher;

private:
    HiddenObjectView& _hiddenObjectView;
    std::map<int, HiddenObjects::Item> _itemMap;
    State _state = State::None;
    engine::Connection _onSearchStarted, _onLocationTouched, _onHouseStateUpdated;
};

RH_ENUM_FUNCTIONS(HiddenObjectMediator::State)
