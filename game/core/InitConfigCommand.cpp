/*
 * Loads the configuration files and replaces both parts of the shared Configuration, logging a
 * failure instead of passing it on.
 */
#include "game/core/InitConfigCommand.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"

InitConfigCommand::InitConfigCommand(mvc::Injector& injector)
    : configService(injector.Get<ConfigService>()), configuration(injector.Get<Configuration>()) {}

void InitConfigCommand::Execute() {
    engine::Log::Info("[InitConfigCommand] Init Config");
    try {
        // Must come first, as both builders below read from the service.
        configService.LoadConfigFiles();
        configuration.hiddenObject = Configuration::HiddenObject::FromConfigService(configService);
        // If this throws, hiddenObject is already the new record while mission keeps its previous
        // values.
        configuration.mission = Configuration::Mission::FromConfigService(configService);
    } catch (const std::exception& e) {
        engine::Log::Error("[InitConfigCommand] Failed to load and initialize configuration, ex={0}", e.what());
    }
}
