#pragma once
// InitConfigCommand (INIT_CONFIG): has the config service read every configuration file and
// builds the Configuration record from them. A failure is logged; what was built stays.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class ConfigService;
class Configuration;

class InitConfigCommand : public mvc::Command {
public:
    explicit InitConfigCommand(mvc::Injector& injector);
    void Execute() override;

    ConfigService& configService;
    Configuration& configuration;
};
