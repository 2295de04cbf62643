#pragma once
// BindMediators: the third start-up command; binds each view type to its mediator type.

#include "mvc/Command.h"
#include "mvc/Injector.h"

namespace mvc {
class Context;
}

class BindMediators : public mvc::Command {
public:
    explicit BindMediators(mvc::Injector& injector);
    void Execute() override;

    mvc::Context& context;
};
