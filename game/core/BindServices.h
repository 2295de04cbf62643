#pragma once
// BindServices: the first start-up command; binds every subsystem's services for injection.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class BindServices : public mvc::Command {
public:
    explicit BindServices(mvc::Injector& injector) : injector(injector) {}
    void Execute() override;

    mvc::Injector& injector;
};
