#pragma once
// GameContext: the application context of the game. Mapping its bindings binds
// GameContextEvent::INIT one-off to BindServices, BindModels, BindMediators and BindCommands and
// dispatches it at once; the framework then fires its start event, which runs StartCommand.

#include "mvc/Context.h"

class GameContext : public mvc::Context {
public:
    // `root`: the root object of SceneNames::Init that owns the context.
    explicit GameContext(engine::Object* root);

protected:
    void MapBindings() override;
};
