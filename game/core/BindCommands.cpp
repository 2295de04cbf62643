/*
 * Walks the table of subsystems and lets each one add its event bindings to the context's command
 * binder, in table order.
 */
#include "game/core/BindCommands.h"

#include "engine/core/Log.h"
#include "game/core/Subsystems.h"
#include "mvc/Context.h"

BindCommands::BindCommands(mvc::Injector& injector) : context(injector.Get<mvc::Context>()) {}

void BindCommands::Execute() {
    engine::Log::Info("[BindCommands::Execute] Binding commands");
    for (const SubsystemBindings& subsystem : GameSubsystems()) subsystem.commands(context.commandBinder());
}
