#pragma once
// TutorialZoomOutMediator: shows the zoom-out hint at the player's first zoom-in ever and stores
// "tutz0f" at once, so it never comes again; a zoom-out hides it.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class TutorialZoomOutButtonView;
class UserState;

class TutorialZoomOutMediator : public mvc::Mediator {
public:
    TutorialZoomOutMediator(mvc::Injector& injector, TutorialZoomOutButtonView& view);

    TutorialZoomOutButtonView& view;
    UserState& userState;

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnZoomIn();
    mvc::Dispatcher& _dispatcher;
    engine::Connection _onZoomIn, _onZoomOut;
};
