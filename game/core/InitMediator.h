#pragma once
// InitMediator: the mediator of InitView; the view does its work on its own.

#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class InitView;

class InitMediator : public mvc::Mediator {
public:
    InitMediator(mvc::Injector& injector, InitView& view);
    InitView& view() const { return _view; }

private:
    InitView& _view;
};
