#pragma once
// TutorialHouseMediator: the first visit. No alarm timer and no new sky: the camera flies over
// the house, the hidden-object tutorial teaches the search and starts the alarm, and launching
// the first mission marks the tutorial as done.

#include "game/house/visit/HouseMediator.h"

class TutorialHouseView;
class UserState;

class TutorialHouseMediator : public HouseMediator {
public:
    static constexpr const char* MISSION_SCENE_ID = "ambulance_default";

    TutorialHouseMediator(mvc::Injector& injector, TutorialHouseView& view);

    UserState& userState;

    void OnRegister() override;
    void OnRemove() override;
    void Init() override;
    void OnStart() override;
    void OnHouseStateUpdated() override;
    void OnReadyToLoadMission() override;
    // The first mission is the one Init chose: the choice of the normal house would take a
    // scene queued for later (the desert) or one not yet played in place of it.
    void SelectMissionScene() override;

private:
    void OnIntroFinished();
    TutorialHouseView& _tutorialView;
    engine::Connection _onAlertStarted;
};
