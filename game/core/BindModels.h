#pragma once
// BindModels: the second start-up command; binds every subsystem's models for injection.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class BindModels : public mvc::Command {
public:
    explicit BindModels(mvc::Injector& injector) : injector(injector) {}
    void Execute() override;

    mvc::Injector& injector;
};
