#include "game/language/BindLanguage.h"

#include "game/core/EventId.h"
#include "game/language/ChangeLanguage.h"
#include "game/language/InitLanguagesCommand.h"
#include "mvc/CommandBinder.h"

void BindLanguage::Services(mvc::Injector&) {}

void BindLanguage::Models(mvc::Injector&) {}

void BindLanguage::Mediators(mvc::MediationBinder&) {}

void BindLanguage::Commands(mvc::CommandBinder& commands) {
    commands.Bind(EventId::INIT_LANGUAGES).To<InitLanguagesCommand>();
    commands.Bind(EventId::CHANGE_LANGUAGE).To<ChangeLanguage>();
}
