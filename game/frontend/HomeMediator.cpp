/*
 * Connects the home screen's buttons to the scenes and screens they open and records first visits
 * in the user state. Registration connects the signals, handles the progress markers, starts the
 * music and then sets the screen as shown. The button handlers check for input before acting, and
 * _acceptingInput stays false while a scene switch is under way. Back-button actions are kept in
 * UIState under ids, so this class has to remove them itself.
 */
#include "game/frontend/HomeMediator.h"

#include <string>

#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/SceneNames.h"
#include "game/core/UserState.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/QMGateView.h"
#include "game/core/Mission.h"
#include "game/ui/UIState.h"
#include "mvc/Injector.h"

HomeMediator::HomeMediator(mvc::Injector& injector, HomeView& view)
    : UIScreenMediator(injector, view),
      homeView(view),
      userState(injector.Get<UserState>()),
      audioService(injector.Get<AudioService>()),
      uiState(injector.Get<UIState>()),
      mission(injector.Get<Mission>()) {}

// Adds the mediator's own flag to the base check, so the other buttons are dead once OnStart() has
// begun a switch.
bool HomeMediator::acceptingInput() const { return UIScreenMediator::acceptingInput() && _acceptingInput; }

void HomeMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    _onOpenRewards = homeView.onOpenRewards.Connect([this] { OnOpenRewards(); });
    _onStart = homeView.onStart.Connect([this] { OnStart(); });
    _onParentArea = homeView.onParentArea.Connect([this] { OnParentArea(); });
    _onOpenSettings = homeView.onOpenSettings.Connect([this] { OnOpenSettingsGate(); });
    dispatcher.Dispatch(EventId::UI_TRANSITION_HIDE);

    // Reads the marker before the block below adds it; in the other order the items would never be
    // locked on a first visit.
    homeView.SetTutorialLockedItems(!userState.HasProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED));
    if (!userState.HasProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED)) {
        userState.AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
        dispatcher.Dispatch(EventId::SAVE_USER_STATE);
    }
    if (!userState.HasProgressMarker(ProgressMarkerId::DESERT_MISSION_PLAYED)) {
        // Once per player, so that the desert mission is among the first; saved with the next save.
        userState.AddProgressMarker(ProgressMarkerId::DESERT_MISSION_PLAYED);
        mission.suggestedSceneIds.push_back(DESERT_MISSION_SCENE_ID);
    }

    audioService.PlayMusic(AudioId::MusicHouse01);
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { homeView.LeaveApplication(); });
    _acceptingInput = true;
    SetState(State::Shown);
}

void HomeMediator::OnRemove() {
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    // The view may go while the gate is open, so the gate's action is removed here as well.
    uiState.RemoveBackButtonAction(GATE_BACK_BUTTON_ACTION_ID);
}

void HomeMediator::OnShown() {
    UIScreenMediator::OnShown();
    _acceptingInput = true;
}

void HomeMediator::OnStart() {
    // Tests the flag alone, while the other handlers also ask the base class.
    if (!_acceptingInput) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    // Cleared before the transition begins, so a second tap cannot start another switch.
    _acceptingInput = false;
    std::string target = userState.HasProgressMarker(ProgressMarkerId::HOUSE_TUTORIAL_FINISHED) ? SceneNames::HOUSE : SceneNames::TUTORIAL_HOUSE;
    engine::Ref<HomeView> view(&homeView);
    // Set before UI_TRANSITION_SHOW goes out, so it is in place for whatever that event starts.
    // The Ref skips the switch if the view is gone by then.
    uiState.continueAction = [this, view, target] {
        if (view) view->SwitchToScene(target, [this] { OnSceneSwitchFailed(); });
    };
    dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}

// Without this the buttons would stay dead after a failed switch until the next OnShown().
void HomeMediator::OnSceneSwitchFailed() { _acceptingInput = true; }

void HomeMediator::OnOpenRewards() {
    if (!acceptingInput()) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    dispatcher.Dispatch(EventId::OPEN_COLLECTION_POPUP);
    Hide();
}

// Also the gate's success step, so input is tested again: the screen may have stopped accepting it
// while the question was up.
void HomeMediator::HandleOpenSettings() {
    if (!acceptingInput()) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    Hide();
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
}

void HomeMediator::OnParentArea() {
    if (!acceptingInput()) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    Hide();
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::ParentArea});
}

void HomeMediator::OnOpenSettingsGate() {
    QuillmossUtils::QMGateView* gate = homeView.gate.Get();
    // A home view without a gate opens the settings directly.
    if (!gate) {
        HandleOpenSettings();
        return;
    }
    // The IsShown() test keeps a second tap from opening the gate again and adding its back action
    // twice.
    if (!acceptingInput() || gate->IsShown()) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    uiState.AddBackButtonAction(GATE_BACK_BUTTON_ACTION_ID, [gate = engine::Ref<QuillmossUtils::QMGateView>(gate)] {
        if (gate) gate->OnCloseClick();
    });
    // Each outcome removes the back action; on success that happens before HandleOpenSettings()
    // hides this screen.
    gate->Show([this] {
        CloseGateBackAction();
        HandleOpenSettings();
    }, [this] { CloseGateBackAction(); }, [this] { CloseGateBackAction(); });
}

void HomeMediator::CloseGateBackAction() { uiState.RemoveBackButtonAction(GATE_BACK_BUTTON_ACTION_ID); }
