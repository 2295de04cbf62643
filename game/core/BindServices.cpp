/*
 * Passes the injector to the services function of each subsystem, in table order.
 */
#include "game/core/BindServices.h"

#include "engine/core/Log.h"
#include "game/core/Subsystems.h"

void BindServices::Execute() {
    engine::Log::Info("[BindServices::Execute] Binding services");
    for (const SubsystemBindings& subsystem : GameSubsystems()) subsystem.services(injector);
}
