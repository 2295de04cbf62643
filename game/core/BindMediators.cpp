/*
 * Walks the table of subsystems and lets each one add its view and mediator pairs to the context's
 * mediation binder.
 */
#include "game/core/BindMediators.h"

#include "engine/core/Log.h"
#include "game/core/Subsystems.h"
#include "mvc/Context.h"

BindMediators::BindMediators(mvc::Injector& injector) : context(injector.Get<mvc::Context>()) {}

void BindMediators::Execute() {
    engine::Log::Info("[BindMediators::Execute] Binding mediators");
    for (const SubsystemBindings& subsystem : GameSubsystems()) subsystem.mediators(context.mediationBinder());
}
