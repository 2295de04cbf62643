#pragma once
// RateUsMediator: the rating dialog's go-between. Like → the rate popup, dislike → the support
// popup; rating opens this app's store page and support the maker's help page, each behind the
// gate, then the dialog closes. Every press is ignored unless the dialog is shown. Once bound,
// it raises the dialog itself when it registers (on the home screen), at most once per app
// start and only while ReviewState::ShouldReview() holds. The game binds no view to it, so the
// dialog never comes; a publisher binds RateUsView → RateUsMediator in BindFrontend::Mediators.

#include "engine/core/Connection.h"
#include "game/ui/UIScreenMediator.h"

class ParentLinks;
class RatingPrompt;
class RateUsView;
class UIState;

class RateUsMediator : public QuillmossUtils::UIScreenMediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "RateUs";
    // The link name of the maker's help page in the links table.
    static constexpr const char* SUPPORT_URL = "help";
    // The store link of this app, followed by its package identifier.
    static constexpr const char* STORE_LINK_PREFIX = "market://details?id=";

    RateUsMediator(mvc::Injector& injector, RateUsView& view);

    RateUsView& rateUsView;
    ParentLinks& links;
    UIState& uiState;
    RatingPrompt& prompt;

    UIScreenId screenId() const override { return UIScreenId::RateUs; }
    // Shown, no popup fading and not closing.
    bool acceptingInput() const override;
    void OnRegister() override;
    void OnShown() override;
    void OnHidden() override;
    void OnRemove() override;

    void OnLikeYes();
    void OnLikeNo();
    void OnRateYes();
    void OnRateNo();
    void OnSupportYes();
    void OnSupportNo();

private:
    // Opens `link` when the gate is answered right, then closes the popup and the dialog.
    void OpenBehindGate(std::string link);
    void CloseDialog();
    void OnBack();
    bool _closing = false;
    engine::Connection _onLikeYes, _onLikeNo, _onRateYes, _onRateNo, _onSupportYes, _onSupportNo;
};
