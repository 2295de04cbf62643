#pragma once
// CollectCurrentItem (HO_COLLECT_CURRENT_ITEM): books the current item into its room's
// collection; a completed collection moves up one level (at most 3; a level stored beyond that
// stays as stored) and starts over. The item leaves the current set and enters the item history,
// and the player state is saved.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class Configuration;
class HiddenObjects;
class UserState;

class CollectCurrentItem : public mvc::Command {
public:
    // The highest collection level.
    static constexpr int32_t MAX_UPGRADE_LEVEL = 3;

    explicit CollectCurrentItem(mvc::Injector& injector);
    void Execute() override;

    HiddenObjects& hiddenObjects;
    Configuration& configuration;
    UserState& userState;
};
