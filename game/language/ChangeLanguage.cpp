/*
 * Applies the language code carried by the event: it goes into the user state, becomes current,
 * selects font and region, and has its texts loaded before LANGUAGE_CHANGED tells the rest of the
 * game.
 */
#include "game/language/ChangeLanguage.h"

#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"
#include "game/core/EventId.h"
#include "game/core/Localization.h"
#include "game/core/UserState.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"
#include "game/language/SpineSkinLocalizationUtils.h"

ChangeLanguage::ChangeLanguage(mvc::Injector& injector)
    : userState(injector.Get<UserState>()), localization(injector.Get<Localization>()), language(injector.Get<Language>()) {}

void ChangeLanguage::Execute() {
    const std::string* payload = event().PayloadAs<std::string>();
    if (!payload) {
        engine::Log::Error("[ChangeLanguage] Expected a language code as payload");
        return;
    }
    const std::string code = *payload;
    engine::Log::Info("[ChangeLanguage] Changing language to {0}", code);
    userState.language = code;
    // The uniform follows the language only while none is set: a first choice of "sv" gives
    // Uniform2, and a later change to "ja" keeps it.
    if (userState.uniform == CharacterUniformId::None) {
        userState.uniform = SpineSkinLocalizationUtils::LanguageToUniform(code);
        localization.uniformId = userState.uniform;
    }
    dispatcher().Dispatch(EventId::SAVE_USER_STATE);
    language.SetCurrent(code);
    // Uses GetCurrent and not the payload, since SetCurrent falls back to "en" for an unsupported
    // code.
    engine::Fonts::SetCurrentLanguage(language.GetCurrent());  // labels pick the font that covers it
    localization.regionId = SpineSkinLocalizationUtils::LanguageToRegion(*userState.language);
    // Needs SetCurrent to have run, because the loader takes the code from the language object.
    QuillmossUtils::LanguageHelper::InitLanguageFiles(language);
    dispatcher().Dispatch(EventId::LANGUAGE_CHANGED);
}
