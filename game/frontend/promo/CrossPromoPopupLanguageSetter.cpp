/*
 * Copies the game's current language into the popup on enabling and again at each change signal,
 * until disabling drops the connection.
 */
#include "game/frontend/promo/CrossPromoPopupLanguageSetter.h"

#include "game/frontend/promo/CrossPromotionPopup.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

namespace Quillmoss::CrossPromotionPopup {

void CrossPromoPopupLanguageSetter::OnEnable() {
    // Applied at once, without waiting for a change signal.
    Apply();
    if (Language* language = mvc::FindInContext<Language>()) _onLanguageChanged = language->OnLanguageChanged.Connect([this] { Apply(); });
}

void CrossPromoPopupLanguageSetter::OnDisable() { _onLanguageChanged.Disconnect(); }

void CrossPromoPopupLanguageSetter::Apply() {
    Language* language = mvc::FindInContext<Language>();
    if (crossPromoPopup && language) crossPromoPopup->SetLanguage(language->GetCurrent());
}

}  // namespace Quillmoss::CrossPromotionPopup
