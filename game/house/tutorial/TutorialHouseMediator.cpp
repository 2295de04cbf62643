/*
 * Runs the first house visit as a variation of HouseMediator's flow. Init fixes the mission scene,
 * makes the house non-interactive and starts the view's camera flight. The flight's callback,
 * OnIntroFinished, moves the house on to the hidden-object state and opens the gate that
 * OnReadyToLoadMission checks. The alert event switches the hint on, and the ReadyForMissionLaunch
 * state switches it off.
 */
#include "game/house/tutorial/TutorialHouseMediator.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/UserState.h"
#include "game/house/visit/House.h"
#include "game/house/tutorial/TutorialHouseView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

TutorialHouseMediator::TutorialHouseMediator(mvc::Injector& injector, TutorialHouseView& v)
    : HouseMediator(injector, v), userState(injector.Get<UserState>()), _tutorialView(v) {}

void TutorialHouseMediator::OnRegister() {
    HouseMediator::OnRegister();
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    _onAlertStarted = _dispatcher.AddListener(EventId::ALERT_START_ALERT, [this] { _tutorialView.SetAlertHintActive(true); });
}

void TutorialHouseMediator::OnRemove() {
    // The listener captures this, so it is cut before the base class tears down.
    _onAlertStarted.Disconnect();
    HouseMediator::OnRemove();
}

void TutorialHouseMediator::Init() {
    // A missing id is only logged: selectedScene keeps its earlier value, and the rest of Init
    // still runs.
    if (const auto* scene = configuration.mission.idMissionSceneMap.Find(MISSION_SCENE_ID)) {
        mission.selectedScene = *scene;
    } else {
        engine::Log::Error("[TutorialHouseMediator::Init] No mission scene id={0} in the configuration", MISSION_SCENE_ID);
    }
    mission.recentSceneIds.push_back(MISSION_SCENE_ID);
    mission.lastMissionType = MissionTypeId::RescueCat;
    house.Reset();
    // Set after Reset and before the event, so listeners that read house.state find the
    // non-interactive value.
    house.state = House::State::TutorialNonInteractive;
    _dispatcher.Dispatch(EventId::HOUSE_STATE_UPDATED);
    house.currentSkyBackground = SkyBackgroundId::Blue;
    audioService.PlayMusic(house.currentBackgroundMusic);
    _tutorialView.SetUpCameraNodeConnections();
    _tutorialView.RunIntroCameraPan([this] { OnIntroFinished(); });
}

// The view calls this when its flight ends. The gate opens last, so a launch request raised during
// these two events is still dropped.
void TutorialHouseMediator::OnIntroFinished() {
    house.state = House::State::HiddenObject;
    _dispatcher.Dispatch(EventId::HOUSE_STATE_UPDATED);
    _dispatcher.Dispatch(EventId::HOUSE_ZOOM_IN);
    _acceptingInput = true;
}

void TutorialHouseMediator::OnStart() {
    HouseMediator::OnStart();
    // The closets open silently; a player who switched effects off keeps them off.
    const bool effects = audioService.effectsActive();
    audioService.SetEffectsActive(false);
    _tutorialView.OpenHiddenObjectContainers();
    audioService.SetEffectsActive(effects);
}

void TutorialHouseMediator::OnHouseStateUpdated() {
    if (house.state == House::State::ReadyForMissionLaunch) _tutorialView.SetAlertHintActive(false);
    HouseMediator::OnHouseStateUpdated();
}

void TutorialHouseMediator::SelectMissionScene() {
    engine::Log::Info("[TutorialHouseMediator::SelectMissionScene] The first mission is id={0} scene={1}", MISSION_SCENE_ID, mission.selectedScene.name);
}

void TutorialHouseMediator::OnReadyToLoadMission() {
    // A request that comes before the intro has ended is dropped, not kept for later.
    if (!_acceptingInput) return;
    // The marker goes in before the save event, so the saved state can contain it, and loading
    // starts only after both.
    userState.AddProgressMarker(ProgressMarkerId::HOUSE_TUTORIAL_FINISHED);
    _dispatcher.Dispatch(EventId::SAVE_USER_STATE);
    HouseMediator::OnReadyToLoadMission();
}
