#pragma once
// BindHiddenObjects: the hidden-object search's bindings (the item-set commands and the search views come here).

namespace mvc {
class CommandBinder;
class Injector;
class MediationBinder;
}  // namespace mvc

class BindHiddenObjects {
public:
    static void Services(mvc::Injector& injector);
    static void Models(mvc::Injector& injector);
    static void Mediators(mvc::MediationBinder& mediators);
    static void Commands(mvc::CommandBinder& commands);
};
