/*
 * Routes the back control, the replay control and the back key into one scene swap.
 * SwitchBehindCurtain stores that swap in the shared uiState.continueAction and dispatches
 * UI_TRANSITION_SHOW; the swap itself happens when the stored action is run. The signal
 * connections and the back key action last from OnRegister to OnRemove.
 */
#include "game/minigames/MiniGameMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/core/SceneNames.h"
#include "game/minigames/MiniGameView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

MiniGameMediator::MiniGameMediator(mvc::Injector& injector, MiniGameView& v)
    : view(v), uiState(injector.Get<UIState>()), audioService(injector.Get<AudioService>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void MiniGameMediator::OnRegister() {
    _onBackToHouse = view.onBackToHouse.Connect([this] { OnBackToHouse(); });
    _onReplay = view.onReplay.Connect([this] { OnReplay(); });
    mvc::Mediator::OnRegister();
    _dispatcher.Dispatch(EventId::UI_TRANSITION_HIDE);
    audioService.StopMusic();
    AddBackButtonAction();
}

void MiniGameMediator::OnRemove() {
    _onBackToHouse.Disconnect();
    _onReplay.Disconnect();
    // The action captures `this`, so it must not stay in uiState once the mediator is removed.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void MiniGameMediator::OnBackToHouse() {
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    SwitchBehindCurtain(SceneNames::HOUSE);
}

void MiniGameMediator::OnReplay() {
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    // Passes the view's own scene as the target, so the same scene is both replaced and loaded.
    SwitchBehindCurtain(view.sceneName);
}

void MiniGameMediator::SwitchBehindCurtain(const std::string& targetScene) {
    engine::Log::Info("[MiniGameMediator::SwitchBehindCurtain] Leaving '{0}' for '{1}'", view.sceneName, targetScene);
    // The action runs after this scene's mediator may be gone: it holds only what outlives it,
    // and `this` only while its view lives.
    engine::Ref<MiniGameView> self(&view);
    // A raw pointer cannot tell that its object is gone, so `self` is tested before `mediator` is
    // used. This relies on the mediator living as long as its view.
    MiniGameMediator* mediator = this;
    // `targetScene` is captured by copy, since the caller's string may be gone when the action
    // runs. The inner callback tests `self` again because the view can vanish between the two
    // calls.
    uiState.continueAction = [self, mediator, targetScene] {
        if (self) self->SwitchToScene(targetScene, [self, mediator] {
                if (self) mediator->AddBackButtonAction();
            });
    };
    // Dispatched last, so the action is already stored when a listener reacts to the event.
    _dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}

// A return by the on-screen control does not pop the back key action, so after a failed one the
// old action is still there; removing it first keeps a single action under the id.
void MiniGameMediator::AddBackButtonAction() {
    // The back key pops the action it runs: a failed return arms it once again.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnBackToHouse(); });
}
