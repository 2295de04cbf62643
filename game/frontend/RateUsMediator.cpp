/*
 * Drives the rating dialog: it turns the view's button signals into popup changes, gated links or
 * closing, and may ask for the dialog to be shown when it registers. Each press passes
 * acceptingInput first, so presses during a popup fade or after closing has begun are dropped. The
 * back button works through an action registered with the UI state, which is added on showing,
 * renewed after a press that did not close the dialog, and removed on hiding.
 */
#include "game/frontend/RateUsMediator.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/RateUsView.h"
#include "game/frontend/ReviewState.h"
#include "game/frontend/QMGateView.h"
#include "game/ui/UIState.h"
#include "mvc/Injector.h"

RateUsMediator::RateUsMediator(mvc::Injector& injector, RateUsView& view)
    : UIScreenMediator(injector, view),
      rateUsView(view),
      links(injector.Get<ParentLinks>()),
      uiState(injector.Get<UIState>()),
      prompt(injector.Get<RatingPrompt>()) {}

void RateUsMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    _onLikeYes = rateUsView.onLikeYes.Connect([this] { OnLikeYes(); });
    _onLikeNo = rateUsView.onLikeNo.Connect([this] { OnLikeNo(); });
    _onRateYes = rateUsView.onRateYes.Connect([this] { OnRateYes(); });
    _onRateNo = rateUsView.onRateNo.Connect([this] { OnRateNo(); });
    _onSupportYes = rateUsView.onSupportYes.Connect([this] { OnSupportYes(); });
    _onSupportNo = rateUsView.onSupportNo.Connect([this] { OnSupportNo(); });
    // The signals are connected before this return, so the buttons also work when the dialog is
    // opened by something other than this prompt.
    if (prompt.askedThisRun || !ReviewState::ShouldReview()) return;
    // Set before the dispatch, so a later registration that shares this prompt record does not ask
    // again.
    prompt.askedThisRun = true;
    engine::Log::Info("[RateUsMediator::OnRegister] Asking for a rating");
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::RateUs});
}

bool RateUsMediator::acceptingInput() const { return UIScreenMediator::acceptingInput() && !rateUsView.IsFading() && !_closing; }

void RateUsMediator::OnShown() {
    // CloseDialog leaves this set; without the reset a dialog shown a second time would ignore
    // every press.
    _closing = false;
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnBack(); });
    UIScreenMediator::OnShown();
}

void RateUsMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void RateUsMediator::OnRemove() { uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID); }

void RateUsMediator::OnBack() {
    QuillmossUtils::QMGateView* gate = rateUsView.parentGate.Get();
    // Decided before the gate is closed below: otherwise one back press could dismiss the gate and
    // then the dialog as well.
    bool closing = !(gate && gate->IsShown()) && acceptingInput();
    if (gate && gate->IsShown()) gate->OnCloseClick();
    // The key took the action: the dialog keeps one while it stays.
    if (closing) CloseDialog();
    else uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnBack(); });
}

void RateUsMediator::OnLikeYes() {
    if (acceptingInput()) rateUsView.ShowRatePopup();
}

void RateUsMediator::OnLikeNo() {
    if (acceptingInput()) rateUsView.ShowSupportPopup();
}

void RateUsMediator::OnRateYes() {
    if (!acceptingInput()) return;
    if (links.packageId().empty()) {
        engine::Log::Warning("[RateUsMediator::OnRateYes] This app has no store id in the links table");
        return;
    }
    OpenBehindGate(STORE_LINK_PREFIX + links.packageId());
}

void RateUsMediator::OnRateNo() {
    if (acceptingInput()) CloseDialog();
}

void RateUsMediator::OnSupportYes() {
    if (!acceptingInput()) return;
    const std::string& help = links.Link(SUPPORT_URL);
    if (help.empty()) {
        engine::Log::Warning("[RateUsMediator::OnSupportYes] No help page in the links table");
        return;
    }
    OpenBehindGate(help);
}

void RateUsMediator::OnSupportNo() {
    if (acceptingInput()) CloseDialog();
}

void RateUsMediator::OpenBehindGate(std::string link) {
    // The gate answers after this method has returned, so the lambda holds its own copy of the
    // link.
    rateUsView.IfSuccededAgeVerificationExecute([this, link] {
        engine::Platform::OpenURL(link);
        CloseDialog();
    });
}

void RateUsMediator::CloseDialog() {
    // Set first because the view counts popup fades only: once the popup is gone and the content
    // itself fades, this flag alone still blocks input here.
    _closing = true;
    rateUsView.HideCurrentPopup([this] { Hide(); });
}
