#pragma once
// UITransitionMediator: drives the curtain from the global events UI_TRANSITION_SHOW and
// UI_TRANSITION_HIDE and runs UIState's continue action whenever the curtain has finished
// showing or hiding. Its state changes only when the view finishes, so a request for the
// opposite direction while the view runs is ignored and a repeated one restarts the view.

#include <cstdint>
#include <string>

#include "engine/core/Connection.h"
#include "game/core/EnumExtensions.h"
#include "mvc/Dispatcher.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class AudioService;
#define UI_TRANSITION_STATE_VALUES(X) X(None, 0) X(Shown, 1) X(Hidden, 2)

class UIState;
class UITransitionView;

class UITransitionMediator : public mvc::Mediator {
public:
    enum class State : int32_t { UI_TRANSITION_STATE_VALUES(RH_ENUM_VALUE) };

    UITransitionMediator(mvc::Injector& injector, UITransitionView& view);

    UITransitionView& view;
    UIState& uiState;
    AudioService& audioService;

    // Subscribes to the view's notifications and the two events; the curtain starts Hidden.
    void OnRegister() override;
    // Removes exactly what OnRegister added.
    // Shows the curtain unless it is Shown (effect UITransitionIn).
    void Show(const mvc::Event& event);
    // Hides the curtain unless it is Hidden (effect UITransitionOut).
    void Hide(const mvc::Event& event);
    void OnShown();
    void OnHidden();
    // Runs the pending continue action once, then clears it.
    void ExecuteContinueAction();

    State state() const { return _state; }

private:
    mvc::Dispatcher& _dispatcher;
    State _state = State::None;
    engine::Connection _onShown, _onHidden, _onShow, _onHide;
};

RH_ENUM_FUNCTIONS(UITransitionMediator::State)
