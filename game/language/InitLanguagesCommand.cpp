/*
 * Decides which language code the game starts with and passes it on with CHANGE_LANGUAGE. Only a
 * missing or empty stored code is replaced, by the device language or the default.
 */
#include "game/language/InitLanguagesCommand.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "game/core/UserState.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"

InitLanguagesCommand::InitLanguagesCommand(mvc::Injector& injector) : userState(injector.Get<UserState>()) {}

void InitLanguagesCommand::Execute() {
    engine::Log::Info("[InitLanguagesCommand] Initializing languages ...");
    if (!userState.language || userState.language->empty()) {
        std::string code = QuillmossUtils::LanguageHelper::Get2LetterISOCodeFromSystemLanguage();
        if (Language::IsSupported(code)) {
            engine::Log::Info("[InitLanguagesCommand] Setting language to {0}", code);
        } else {
            engine::Log::Info("[InitLanguagesCommand] User language ({0}) no available -> Setting default language {1}", code, Language::DEFAULT_LANGUAGE);
            code = Language::DEFAULT_LANGUAGE;
        }
        userState.language = code;
    } else if (!Language::IsSupported(*userState.language)) {
        // An unsupported stored code is kept and sent on as it is; Language::SetCurrent turns it
        // into the default later. Only the logged form is shortened: a code of 20 bytes shows its
        // first 16 and "... (20 bytes)".
        const std::string& code = *userState.language;
        std::string shown = code.size() <= 16 ? code : code.substr(0, 16) + "... (" + std::to_string(code.size()) + " bytes)";
        engine::Log::Warning("[InitLanguagesCommand] The stored language '{0}' is not one of the game's; the texts are shown in '{1}'", shown, Language::DEFAULT_LANGUAGE);
    }
    // The optional holds a value on every path to here. The payload is a std::string, the type
    // ChangeLanguage asks for.
    dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, *userState.language);
}
