#pragma once
// BindMinigames: the mini-games' bindings (the loader and the games' views come here).

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

class BindMinigames {
public:
    static void Services(mvc::Injector& injector);
    static void Models(mvc::Injector& injector);
    static void Mediators(mvc::MediationBinder& mediators);
    static void Commands(mvc::CommandBinder& commands);
};
