#pragma once
// HouseMediator: runs one visit of the house. On registration it arms the alarm timer, starts
// the hidden-object phase, advances the sky and plays the radio's music; it launches the
// vehicle of an accepted alarm and leaves for the mission, or for home, behind the curtain.
// The tutorial house derives from it.

#include <string>

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class AudioService;
class Configuration;
class House;
class HouseView;
class Localization;
class Mission;
class UIState;

class HouseMediator : public mvc::Mediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "house";

    HouseMediator(mvc::Injector& injector, HouseView& view);

    House& house;
    Configuration& configuration;
    Mission& mission;
    AudioService& audioService;
    Localization& localization;
    UIState& uiState;

    // The view it drives.
    virtual HouseView& view() { return _view; }

    void OnRegister() override;
    void OnRemove() override;

    virtual void Init();
    virtual void OnStart();
    virtual void OnHouseStateUpdated();
    virtual void OnReadyToLoadMission();
    // Chooses the scene of the coming mission (MISSION_SELECT_SCENE).
    virtual void SelectMissionScene();
    void OnAlertTimerFinished();
    void OnHomeButtonPressed();
    void OnSwitchBackgroundMusic();
    // Leaves for `sceneName` behind the curtain.
    void UITransitionAndLoadScene(const std::string& sceneName);

protected:
    mvc::Dispatcher& _dispatcher;
    bool _acceptingInput = false;

private:
    void StartAlert();
    // The scene to leave for could not be loaded (the scene flow opens the curtain on the house
    // again): the child has the camera and the buttons back.
    void OnSceneLoadFailed();
    HouseView& _view;
    engine::Connection _onStart, _onAlertTimerFinished, _onHomeButtonPressed, _onReadyToLoadMission, _onSwitchBackgroundMusic;
    engine::Connection _onHouseStateUpdated, _startAlertAfterPopupClosed;
};
