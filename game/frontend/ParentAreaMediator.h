#pragma once
// ParentAreaMediator: the parent area's go-between. It turns the view's ten events into the
// page slides and the links out (all from the links table), closes the screen on request while
// it is shown, and hands back to the home screen once the panel has slid out. While the area is
// shown the back key closes the gate's question, then an open page, then the area.

#include "engine/core/Connection.h"
#include "game/frontend/AppId.h"
#include "game/ui/UIScreenMediator.h"

class ParentAreaView;
class ParentLinks;
class UIState;

class ParentAreaMediator : public QuillmossUtils::UIScreenMediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "ParentArea";
    // The link names in the links table of the maker's website, team page and social pages.
    static constexpr const char* NEWSLETTER_URL = "website";
    static constexpr const char* TEAM_URL = "team";
    static constexpr const char* FACEBOOK_URL = "facebook";
    static constexpr const char* TWITTER_URL = "twitter";
    static constexpr const char* YOUTUBE_URL = "youtube";

    ParentAreaMediator(mvc::Injector& injector, ParentAreaView& view);

    ParentAreaView& parentAreaView;
    UIState& uiState;
    ParentLinks& links;

    UIScreenId screenId() const override { return UIScreenId::ParentArea; }
    void OnRegister() override;
    void OnRemove() override;
    void OnShown() override;
    void OnHidden() override;

    // The reactions to the view's events.
    void OnClose();
    void OnApp(AppId appId);
    void OnShowRateUs();
    void OpenLink(const char* name);

private:
    void OnBack();
    void PushBackAction();
    engine::Connection _onClose, _onShowRateUs, _onApp, _onMoreApps, _onNewsletter, _onTeam, _onTeamSite, _onFacebook, _onTwitter,
        _onYoutube;
};
