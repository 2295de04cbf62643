#pragma once
// BindFrontend: binds the home and settings screens.

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

class BindFrontend {
public:
    static void Services(mvc::Injector& injector);
    static void Models(mvc::Injector& injector);
    static void Mediators(mvc::MediationBinder& mediators);
    static void Commands(mvc::CommandBinder& commands);
};
