/*
 * Registers the core's own classes with the injector and the two binders, one function for each
 * start-up step: services, models, mediators, then commands. Nothing is executed here; the
 * commands run when their events are dispatched.
 */
#include "game/core/BindCore.h"

#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/InitConfigCommand.h"
#include "game/core/InitMediator.h"
#include "game/core/InitUserCommand.h"
#include "game/core/InitView.h"
#include "game/core/Localization.h"
#include "game/core/Mission.h"
#include "game/core/ResetUserCommand.h"
#include "game/core/SaveUserStateCommand.h"
#include "game/core/SceneFlow.h"
#include "game/core/StartCommand.h"
#include "game/core/StorageService.h"
#include "game/core/UserState.h"
#include "game/core/VosselIntroMediator.h"
#include "game/core/VosselIntroView.h"
#include "mvc/CommandBinder.h"
#include "mvc/ContextEvent.h"
#include "mvc/MediationBinder.h"

void BindCore::Services(mvc::Injector& injector) {
    // BindAudio::Services fetches SceneFlow while it is binding, so this has to run before it.
    injector.BindSingleton<SceneFlow>();
    injector.BindSingleton<StorageService>();
    injector.BindSingleton<ConfigService>();
}

void BindCore::Models(mvc::Injector& injector) {
    injector.BindSingleton<Configuration>();
    injector.BindSingleton<UserState>();
    injector.BindSingleton<Localization>();
    injector.BindSingleton<HiddenObjects>();
    injector.BindSingleton<Mission>();
}

void BindCore::Mediators(mvc::MediationBinder& mediators) {
    // DebugView stays unbound: it gets no mediator.
    mediators.Bind<InitView, InitMediator>();
    // Pairs a view type with its mediator type; a view left out of this list gets no mediator from
    // here.
    mediators.Bind<VosselIntroView, VosselIntroMediator>();
}

void BindCore::Commands(mvc::CommandBinder& commands) {
    // Once limits the start command to a single run, while the events below keep their commands
    // and can be dispatched again.
    commands.Bind(mvc::ContextEvent::START).To<StartCommand>().Once();
    commands.Bind(EventId::INIT_USER).To<InitUserCommand>();
    commands.Bind(EventId::INIT_CONFIG).To<InitConfigCommand>();
    commands.Bind(EventId::RESET_USER).To<ResetUserCommand>();
    commands.Bind(EventId::SAVE_USER_STATE).To<SaveUserStateCommand>();
}
