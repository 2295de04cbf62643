#pragma once
// BindMissions: the missions' bindings (the mission model, mission selection and the mission views come here).

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

class BindMissions {
public:
    static void Services(mvc::Injector& injector);
    static void Models(mvc::Injector& injector);
    static void Mediators(mvc::MediationBinder& mediators);
    static void Commands(mvc::CommandBinder& commands);
};
