#include "game/core/BindCommands.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "game/core/InitConfigCommand.h"
#include "game/core/InitUserCommand.h"
#include "game/core/ResetUserCommand.h"
#include "game/core/SaveUserStateCommand.h"
#include "game/core/StartCommand.h"
#include "game/language/ChangeLanguage.h"
#include "game/ui/BackButtonPressed.h"
#include "game/language/InitLanguagesCommand.h"
#include "mvc/Context.h"

BindCommands::BindCommands(mvc::Injector& injector) : context(injector.Get<mvc::Context>()) {}

void BindCommands::Execute() {
    engine::Log::Info("[BindCommands::Execute] Binding commands");
    mvc::CommandBinder& commands = context.commandBinder();
    commands.Bind(mvc::ContextEvent::START).To<StartCommand>().Once();
    commands.Bind(EventId::INIT_USER).To<InitUserCommand>();
    commands.Bind(EventId::INIT_LANGUAGES).To<InitLanguagesCommand>();
    commands.Bind(EventId::INIT_CONFIG).To<InitConfigCommand>();
    commands.Bind(EventId::RESET_USER).To<ResetUserCommand>();
    commands.Bind(EventId::SAVE_USER_STATE).To<SaveUserStateCommand>();
    commands.Bind(EventId::CHANGE_LANGUAGE).To<ChangeLanguage>();
    // Then, in this order (before BACK_BUTTON_PRESSED):
    //   HO_SET_UP_AVAILABLE_ITEMS -> SetUpAvailableItems
    //   HO_INITIALIZE_NEW_ITEM_SET -> InitializeNewItemSet
    //   HO_SET_NEW_CURRENT_ITEM -> SetNewCurrentItem
    //   HO_COLLECT_CURRENT_ITEM -> CollectCurrentItem
    //   MISSION_SELECT_SCENE -> SelectMissionScene
    commands.Bind(EventId::BACK_BUTTON_PRESSED).To<BackButtonPressed>();
}
