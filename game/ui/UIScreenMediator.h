#pragma once
// UIScreenMediator: the base of every screen mediator. It runs the screen's show/hide state
// machine and answers the global requests "UI_SCREENS_SHOW" and "UI_SCREENS_HIDE", whose payload
// is the list of screens to show or hide.

#include <cstdint>
#include <string>

#include "engine/core/Connection.h"
#include "game/core/EnumExtensions.h"
#include "game/ui/UIScreenId.h"
#include "mvc/Dispatcher.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}

#define UI_SCREEN_STATE_VALUES(X) X(None, 0) X(Showing, 1) X(Shown, 2) X(Hiding, 3) X(Hidden, 4)

namespace QuillmossUtils {

class UIScreenView;

class UIScreenMediator : public mvc::Mediator {
public:
    enum class State : int32_t { UI_SCREEN_STATE_VALUES(RH_ENUM_VALUE) };

    UIScreenMediator(mvc::Injector& injector, UIScreenView& view);

    virtual UIScreenView& uiScreenView() { return _uiScreenView; }
    virtual UIScreenView& view() { return uiScreenView(); }
    // The screen this mediator answers for; the base answers for none.
    virtual UIScreenId screenId() const { return UIScreenId::None; }
    // True while the screen reacts to its buttons (Shown).
    virtual bool acceptingInput() const;
    State state() const { return _state; }

    void OnRegister() override;
    virtual void Show();
    virtual void Hide();
    virtual void OnShown();
    virtual void OnHidden();

protected:
    // Puts the screen into `state` without any animation (a screen that starts shown).
    void SetState(State state) { _state = state; }
    mvc::Dispatcher& dispatcher;

private:
    template <class F> void WithIdsDo(const mvc::Event& e, F&& action);
    UIScreenView& _uiScreenView;
    State _state = State::None;
    engine::Connection _onShown, _onHidden, _onShow, _onHide;
};

RH_ENUM_FUNCTIONS(UIScreenMediator::State)

}  // namespace QuillmossUtils
