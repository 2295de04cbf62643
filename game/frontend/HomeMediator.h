#pragma once
// HomeMediator: the home screen's go-between. On registration it opens the curtain, settles the
// home screen's first-run markers, starts the house music and makes the back key quit; its
// buttons lead to the house, the collections, the settings (behind the parental gate) and the
// parent area.

#include "engine/core/Connection.h"
#include "game/ui/UIScreenMediator.h"

class AudioService;
class HomeView;
class Mission;
class UIState;
class UserState;

class HomeMediator : public QuillmossUtils::UIScreenMediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "home";
    // The back-button action that closes the parental gate while it is shown.
    static constexpr const char* GATE_BACK_BUTTON_ACTION_ID = "home_gate";
    // The mission scene queued on the first visit so that the desert mission comes early.
    static constexpr const char* DESERT_MISSION_SCENE_ID = "ambulance_desert";

    HomeMediator(mvc::Injector& injector, HomeView& view);

    HomeView& homeView;
    UserState& userState;
    AudioService& audioService;
    UIState& uiState;
    Mission& mission;

    UIScreenId screenId() const override { return UIScreenId::Home; }
    // Shown and the screen's own input flag set.
    bool acceptingInput() const override;
    void OnRegister() override;
    void OnRemove() override;
    void OnShown() override;

    // Button handlers.
    void OnStart();
    void OnOpenRewards();
    void HandleOpenSettings();
    void OnParentArea();
    // The settings button: asks the parental gate, which opens the settings when answered right.
    void OnOpenSettingsGate();

private:
    void CloseGateBackAction();
    // The play button's scene could not be loaded: the curtain opens on the home screen again.
    void OnSceneSwitchFailed();
    bool _acceptingInput = false;
    engine::Connection _onOpenRewards, _onStart, _onParentArea, _onOpenSettings;
};
