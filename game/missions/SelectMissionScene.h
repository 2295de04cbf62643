#pragma once
// SelectMissionScene (MISSION_SELECT_SCENE): picks the mission scene for the vehicle of the
// accepted alarm. Scenes already played in the current cycle are avoided until every scene of
// that vehicle was played; a queued suggestion goes first, whatever its vehicle. Scenes whose
// name has no registered builder are never chosen, so the house never loads a scene that
// cannot be built; when nothing can be chosen, `selectedScene` is cleared and the house stays.
// A scene forced for development (ForcedMission, when bound) is taken before the queue.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class Configuration;
class ForcedMission;
class Mission;

class SelectMissionScene : public mvc::Command {
public:
    explicit SelectMissionScene(mvc::Injector& injector);
    void Execute() override;

    Mission& mission;
    const Configuration& configuration;

private:
    // The development choice, or null when the injector has none.
    const ForcedMission* _forced;
};
