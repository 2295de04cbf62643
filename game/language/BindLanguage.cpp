/*
 * Registers the language model and the two commands that set it up and change it.
 */
#include "game/language/BindLanguage.h"

#include "game/core/EventId.h"
#include "game/language/ChangeLanguage.h"
#include "game/language/InitLanguagesCommand.h"
#include "game/language/Language.h"
#include "mvc/CommandBinder.h"
#include "mvc/Injector.h"

void BindLanguage::Services(mvc::Injector&) {}

void BindLanguage::Models(mvc::Injector& injector) { injector.BindSingleton<Language>(); }

void BindLanguage::Mediators(mvc::MediationBinder&) {}

void BindLanguage::Commands(mvc::CommandBinder& commands) {
    // InitLanguagesCommand ends by dispatching CHANGE_LANGUAGE, so the start-up language takes
    // effect only with the second binding in place too.
    commands.Bind(EventId::INIT_LANGUAGES).To<InitLanguagesCommand>();
    commands.Bind(EventId::CHANGE_LANGUAGE).To<ChangeLanguage>();
}
