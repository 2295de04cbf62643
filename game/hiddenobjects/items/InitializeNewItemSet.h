#pragma once
// InitializeNewItemSet (HO_INITIALIZE_NEW_ITEM_SET): draws a new set of items to hide into
// HiddenObjects::currentItems. Recently found items are left out; each item weighs the draw
// probability of its room's collection level (bronze at level 0, silver at 1, gold from 2 on);
// the set size is drawn from [amountItemsSpawnMin, amountItemsSpawnMax). No item is drawn twice.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class Configuration;
class HiddenObjects;
class UserState;

class InitializeNewItemSet : public mvc::Command {
public:
    explicit InitializeNewItemSet(mvc::Injector& injector);
    void Execute() override;

    HiddenObjects& hiddenObjects;
    Configuration& configuration;
    UserState& userState;
};
