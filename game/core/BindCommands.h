#pragma once
// BindCommands: the last start-up command; binds each subsystem's events to their commands.

#include "mvc/Command.h"
#include "mvc/Injector.h"

namespace mvc {
class Context;
}

class BindCommands : public mvc::Command {
public:
    explicit BindCommands(mvc::Injector& injector);
    void Execute() override;

    mvc::Context& context;
};
