/*
 * Passes the injector to the models function of each subsystem, in table order.
 */
#include "game/core/BindModels.h"

#include "engine/core/Log.h"
#include "game/core/Subsystems.h"

void BindModels::Execute() {
    engine::Log::Info("[BindModels::Execute] Binding models");
    for (const SubsystemBindings& subsystem : GameSubsystems()) subsystem.models(injector);
}
