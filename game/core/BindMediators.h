#pragma once
// BindMediators: the third start-up command; binds every subsystem's views to their mediators.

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
