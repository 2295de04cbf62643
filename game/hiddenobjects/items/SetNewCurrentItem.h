#pragma once
// SetNewCurrentItem (HO_SET_NEW_CURRENT_ITEM): makes the first item of the current set the item
// searched for; it stays in the set until it is collected. An empty set leaves it unchanged.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class ConfigService;
class HiddenObjects;
class UserState;

class SetNewCurrentItem : public mvc::Command {
public:
    explicit SetNewCurrentItem(mvc::Injector& injector);
    void Execute() override;

    HiddenObjects& hiddenObjects;
    UserState& userState;
    ConfigService& configService;
};
