/*
 * Filters screen requests by id and current state, then moves the state on and leaves the visible
 * work to the view. Show and Hide enter Showing and Hiding, and the view's onShown and onHidden
 * signals complete them. OnRegister sets up both the view connections and the dispatcher
 * listeners.
 */
#include "game/ui/UIScreenMediator.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/ui/UIScreenView.h"
#include "mvc/Injector.h"

namespace QuillmossUtils {

namespace {

using State = UIScreenMediator::State;
// None is in this set and the next, so a first request is accepted in either direction. Showing
// and Shown are left out, so a repeated show request is dropped.
constexpr std::array CAN_SHOW_STATE{State::None, State::Hiding, State::Hidden};
constexpr std::array CAN_HIDE_STATE{State::None, State::Showing, State::Shown};
constexpr std::array TRANSITION_STATE{State::Showing, State::Hiding};
constexpr std::array ACCEPTING_INPUT_STATES{State::Shown};

template <size_t N>
bool In(const std::array<State, N>& set, State s) {
    return std::find(set.begin(), set.end(), s) != set.end();
}

}  // namespace

RH_ENUM_DEFINE_NAMED(UIScreenMediator::State, "UIScreenMediator.State", UI_SCREEN_STATE_VALUES)

UIScreenMediator::UIScreenMediator(mvc::Injector& injector, UIScreenView& view)
    : dispatcher(injector.Get<mvc::Dispatcher>()), _uiScreenView(view) {}

bool UIScreenMediator::acceptingInput() const { return In(ACCEPTING_INPUT_STATES, _state); }

// A missing payload is ignored silently, while one of another type is logged. The action runs at
// most once, even if the list names this screen twice.
template <class F>
void UIScreenMediator::WithIdsDo(const mvc::Event& e, F&& action) {
    if (!e.payload.has_value()) return;
    const UIScreenIdList* ids = e.PayloadAs<UIScreenIdList>();
    if (!ids) {
        engine::Log::Error("[UIScreenMediator::WithIdsDo] Failed to parse ids");
        return;
    }
    if (std::find(ids->begin(), ids->end(), screenId()) != ids->end()) action();
}

void UIScreenMediator::OnRegister() {
    _onShown = view().onShown.Connect([this] { OnShown(); });
    _onHidden = view().onHidden.Connect([this] { OnHidden(); });
    _onShow = dispatcher.AddListener(UIEventId::UI_SCREENS_SHOW, [this](const mvc::Event& e) {
        WithIdsDo(e, [this] {
            if (In(CAN_SHOW_STATE, _state)) Show();
        });
    });
    _onHide = dispatcher.AddListener(UIEventId::UI_SCREENS_HIDE, [this](const mvc::Event& e) {
        WithIdsDo(e, [this] {
            if (In(CAN_HIDE_STATE, _state)) Hide();
        });
    });
}

// The CAN_SHOW_STATE check sits in the listener, so a direct call skips it.
void UIScreenMediator::Show() {
    engine::Log::Info("[UIScreenMediator::OnUIScreensShow] Showing screen with id={0}", screenId());
    if (In(TRANSITION_STATE, _state)) view().CancelCurrentTransition();
    // Must come before view().Show(): the base view raises onShown inside that call, and OnShown
    // ignores it unless the state is already Showing.
    _state = State::Showing;
    view().Show();
}

void UIScreenMediator::Hide() {
    engine::Log::Info("[UIScreenMediator::OnUIScreensShow] Hiding screen with id={0}", screenId());
    if (In(TRANSITION_STATE, _state)) view().CancelCurrentTransition();
    _state = State::Hiding;
    view().Hide();
}

void UIScreenMediator::OnShown() {
    // A late onShown that arrives after a hide has begun finds Hiding and is dropped, so the state
    // cannot jump back to Shown.
    if (_state == State::Showing) _state = State::Shown;
}

void UIScreenMediator::OnHidden() {
    if (_state == State::Hiding) _state = State::Hidden;
}

}  // namespace QuillmossUtils
