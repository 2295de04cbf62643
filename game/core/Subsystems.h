#pragma once
// The bind entries of the game's subsystems. Each subsystem folder has one class Bind<Sub> with
// four static functions; the start-up commands call every subsystem's matching function in the
// order of GameSubsystems(), so bindings on one event keep the subsystems' order.

#include <span>

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

// The four functions of a bind entry, declared in its class:
//   class BindHouse {
//   public:
//       RH_BIND_ENTRY_FUNCTIONS
//   };
#define RH_BIND_ENTRY_FUNCTIONS                              \
    static void Services(mvc::Injector& injector);           \
    static void Models(mvc::Injector& injector);             \
    static void Mediators(mvc::MediationBinder& mediators);  \
    static void Commands(mvc::CommandBinder& commands);

struct SubsystemBindings {
    const char* name;
    void (*services)(mvc::Injector& injector);
    void (*models)(mvc::Injector& injector);
    void (*mediators)(mvc::MediationBinder& mediators);
    void (*commands)(mvc::CommandBinder& commands);
};

// Every subsystem, lowest first (core, then the ones that build on it). Defined at the top of
// game/, the only place that names all subsystems.
std::span<const SubsystemBindings> GameSubsystems();
