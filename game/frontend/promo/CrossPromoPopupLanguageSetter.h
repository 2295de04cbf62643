#pragma once
// Keeps the popup's language the game's: on becoming active and on every language change.

#include "engine/core/Connection.h"
#include "engine/core/Component.h"

namespace Quillmoss::CrossPromotionPopup {

class CrossPromotionPopup;

class CrossPromoPopupLanguageSetter : public engine::Component {
public:
    CrossPromotionPopup* crossPromoPopup = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "CrossPromoPopupLanguageSetter"; }

private:
    void Apply();
    engine::Connection _onLanguageChanged;
};

}  // namespace Quillmoss::CrossPromotionPopup
