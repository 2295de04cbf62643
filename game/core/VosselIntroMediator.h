#pragma once
// VosselIntroMediator: the mediator of VosselIntroView; the intro runs on its own.

#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class VosselIntroView;

class VosselIntroMediator : public mvc::Mediator {
public:
    VosselIntroMediator(mvc::Injector& injector, VosselIntroView& view);
    VosselIntroView& view() const { return _view; }

private:
    VosselIntroView& _view;
};
