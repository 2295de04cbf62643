/*
 * Starts the application context and runs its four binding commands through a single one-off INIT
 * event.
 */
#include "game/core/GameContext.h"

#include "game/core/BindCommands.h"
#include "game/core/BindMediators.h"
#include "game/core/BindModels.h"
#include "game/core/BindServices.h"
#include "game/core/GameContextEvent.h"

// Start() is called here because virtual calls made in the base constructor would not reach this
// class's MapBindings.
GameContext::GameContext(engine::Object* root) : mvc::Context(root) { Start(); }

void GameContext::MapBindings() {
    commandBinder().Bind(GameContextEvent::INIT).To<BindServices>().To<BindModels>().To<BindMediators>().To<BindCommands>().Once();
    // The dispatch must follow the binding, or INIT would find no commands to run.
    dispatcher().Dispatch(GameContextEvent::INIT);
}
