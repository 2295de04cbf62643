/*
 * Connects the parent area's view to the screen dispatcher, the links table and the platform's
 * browser. The view raises a link, app or rating event only after its gate was answered, so the
 * handlers here act at once without asking again. The back-key action is added when the screen is
 * shown and removed when it is hidden or unregistered.
 */
#include "game/frontend/ParentAreaMediator.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/frontend/ParentAreaView.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/ReviewState.h"
#include "game/ui/UIState.h"
#include "mvc/Injector.h"

ParentAreaMediator::ParentAreaMediator(mvc::Injector& injector, ParentAreaView& view)
    : UIScreenMediator(injector, view), parentAreaView(view), uiState(injector.Get<UIState>()), links(injector.Get<ParentLinks>()) {}

void ParentAreaMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    ParentAreaView& v = parentAreaView;
    _onClose = v.onClose.Connect([this] { OnClose(); });
    _onShowRateUs = v.onShowRateUs.Connect([this] { OnShowRateUs(); });
    _onApp = v.onApp.Connect([this](AppId id) { OnApp(id); });
    // Pages make a round trip: the button raises the event, and this handler calls back into the
    // view to slide the page in. The privacy page has no event and is opened by the view itself.
    _onMoreApps = v.onMoreApps.Connect([this] { parentAreaView.ShowMoreApps(); });
    _onNewsletter = v.onNewsletter.Connect([this] { OpenLink(NEWSLETTER_URL); });
    _onTeam = v.onTeam.Connect([this] { parentAreaView.ShowTeam(); });
    _onTeamSite = v.onTeamSite.Connect([this] { OpenLink(TEAM_URL); });
    _onFacebook = v.onFacebook.Connect([this] { OpenLink(FACEBOOK_URL); });
    _onTwitter = v.onTwitter.Connect([this] { OpenLink(TWITTER_URL); });
    _onYoutube = v.onYoutube.Connect([this] { OpenLink(YOUTUBE_URL); });
    parentAreaView.Setup(links);
}

void ParentAreaMediator::OnRemove() {
    // Removal can come while the area is still shown, and the stored action captures `this`, so it
    // must not outlive the mediator.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    parentAreaView.Teardown();
}

void ParentAreaMediator::OnShown() {
    PushBackAction();
    UIScreenMediator::OnShown();
}

void ParentAreaMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    // Home is asked for only here, after the panel has slid out, so the two screens follow one
    // another.
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Home});
}

void ParentAreaMediator::PushBackAction() {
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnBack(); });
}

void ParentAreaMediator::OnBack() {
    // The back key took the action: a question or a page closes first and the area stays.
    if (parentAreaView.GateShown()) {
        // Cancelling leaves the area open, so the action is added again for the next key press.
        parentAreaView.CancelGate();
        PushBackAction();
    } else if (parentAreaView.HideOpenPage()) {
        PushBackAction();
    } else {
        OnClose();
    }
}

void ParentAreaMediator::OnClose() {
    if (!acceptingInput()) return;
    dispatcher.Dispatch(UIEventId::UI_SCREENS_HIDE, UIScreenIdList{UIScreenId::ParentArea});
}

void ParentAreaMediator::OpenLink(const char* name) {
    const std::string& link = links.Link(name);
    // Link gives an empty text both for an unknown name and for an entry refused at loading, so
    // both end here.
    if (link.empty()) {
        engine::Log::Warning("[ParentAreaMediator::OpenLink] No link {0} in the links table", name);
        return;
    }
    engine::Platform::OpenURL(link);
}

void ParentAreaMediator::OnApp(AppId appId) {
    std::string page = AppIdUtils::AppStoreURL(appId);
    if (page.empty()) {
        engine::Log::Warning("[ParentAreaMediator::OnApp] No store page for app {0}", appId);
        return;
    }
    engine::Platform::OpenURL(page);
}

void ParentAreaMediator::OnShowRateUs() { ReviewState::RateThisApp(AppIdUtils::AppStoreURL(parentAreaView.appId)); }
