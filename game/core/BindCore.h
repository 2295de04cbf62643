#pragma once
// BindCore: the bindings of the context's own services, models, start-up screens and commands.

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

class BindCore {
public:
    static void Services(mvc::Injector& injector);
    static void Models(mvc::Injector& injector);
    static void Mediators(mvc::MediationBinder& mediators);
    static void Commands(mvc::CommandBinder& commands);
};
