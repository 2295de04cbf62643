#pragma once
// MissionMediator: runs a mission scene. On registration it picks the location (avoiding the
// locations played in this cycle and the type of the last one), starts the random travel
// timer and makes the back key leave for the house. When the timer runs out the destination
// scrolls in; on arrival the location's action gets the action time of its type; at the end
// it dispatches MISSION_FINISHED. The home button (or the back key) leaves behind the curtain.
// A destination forced for development (ForcedMission, when bound) is taken when the scene has it.

#include "engine/core/Connection.h"
#include "game/core/MissionLocationData.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}  // namespace mvc
class AudioService;
class Configuration;
class ForcedMission;
class Mission;
class MissionView;
class UIState;

class MissionMediator : public mvc::Mediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "mission";

    MissionMediator(mvc::Injector& injector, MissionView& view);

    MissionView& view;
    Mission& mission;
    const Configuration& configuration;
    AudioService& audioService;
    UIState& uiState;

    // The action time of a location type (Accident and BoatFireFighting are one type).
    static float ActionDuration(const Configuration& configuration, MissionTypeId type);

    void OnRegister() override;
    void OnRemove() override;

private:
    void SelectLocation();
    void InitializeTimer();
    void OnStart();
    void OnTimerFinished();
    void OnLocationReached();
    void OnHomeButtonPressed();
    // The home button and the back key lead home (again, after a house that could not load).
    void ListenToHomeButton();
    void OnMissionFinished();

    mvc::Dispatcher& _dispatcher;
    // The development choice of the destination, or null when the injector has none.
    const ForcedMission* _forced;
    MissionLocationData _selectedLocation;
    engine::Connection _onStart, _onTimerFinished, _onLocationReached, _onHomeButtonPressed, _onMissionFinished;
};
