/*
 * Translates the two curtain events into calls on the view, with a sound for each accepted
 * request, and runs UIState's continue action when the view reports that it has finished. That
 * action is a single slot used for both directions.
 */
#include "game/ui/UITransitionMediator.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/ui/UIState.h"
#include "game/ui/UITransitionView.h"
#include "mvc/Injector.h"

RH_ENUM_DEFINE_NAMED(UITransitionMediator::State, "UITransitionMediator.State", UI_TRANSITION_STATE_VALUES)

UITransitionMediator::UITransitionMediator(mvc::Injector& injector, UITransitionView& v)
    : view(v), uiState(injector.Get<UIState>()), audioService(injector.Get<AudioService>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void UITransitionMediator::OnRegister() {
    _onShown = view.onShown.Connect([this] { OnShown(); });
    _onHidden = view.onHidden.Connect([this] { OnHidden(); });
    // Left at None, the state would let a hide request before the first show pass the check in
    // Hide and play the curtain's exit.
    _state = State::Hidden;
    _onShow = _dispatcher.AddListener(EventId::UI_TRANSITION_SHOW, [this](const mvc::Event& e) { Show(e); });
    _onHide = _dispatcher.AddListener(EventId::UI_TRANSITION_HIDE, [this](const mvc::Event& e) { Hide(e); });
}

void UITransitionMediator::Show(const mvc::Event&) {
    if (_state == State::Shown) return;
    engine::Log::Info("[UITransitionMediator::Show] Showing UI transition");
    view.Show();
    audioService.PlayEffect(AudioId::UITransitionIn);
}

void UITransitionMediator::Hide(const mvc::Event&) {
    if (_state == State::Hidden) return;
    engine::Log::Info("[UITransitionMediator::Hide] Hiding UI transition");
    view.Hide();
    audioService.PlayEffect(AudioId::UITransitionOut);
}

void UITransitionMediator::OnShown() {
    // Set before the action runs, so an action that dispatches UI_TRANSITION_HIDE straight away
    // passes the check in Hide.
    _state = State::Shown;
    ExecuteContinueAction();
}

void UITransitionMediator::OnHidden() {
    _state = State::Hidden;
    // The slot was emptied after the show finished, so what runs here is an action assigned since
    // then.
    ExecuteContinueAction();
}

void UITransitionMediator::ExecuteContinueAction() {
    engine::Log::Info("[UITransitionMediator::ExecuteContinueAction] Continue");
    if (!uiState.continueAction) return;
    // Run a copy: the action may assign a new continue action while it runs, which would
    // destroy the function being executed. The new one is cleared with it, as the protocol says.
    UIState::Action action = uiState.continueAction;
    action();
    uiState.continueAction = nullptr;
}
