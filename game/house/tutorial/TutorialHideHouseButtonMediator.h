#pragma once
// TutorialHideHouseButtonMediator: the first mission runs without the button back to the house;
// "tutm0h" is stored then, and every later mission shows it.

#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class TutorialHideHouseButtonView;
class UserState;

class TutorialHideHouseButtonMediator : public mvc::Mediator {
public:
    TutorialHideHouseButtonMediator(mvc::Injector& injector, TutorialHideHouseButtonView& view);

    TutorialHideHouseButtonView& view;
    UserState& userState;

    void OnRegister() override;

private:
    mvc::Dispatcher& _dispatcher;
};
