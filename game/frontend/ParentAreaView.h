#pragma once
// ParentAreaView: the grown-ups' screen. Its panel slides in from the right and out to the
// right; the team, more-apps and privacy pages slide in over it without the gate; every link
// out, every app icon and the rate button ask the parental gate first and raise their event
// only on the right answer. The panel's buttons answer only while it is fully in and no page
// slides or lies over it: till then its input lock (a clear cover over the panel) takes the
// taps.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "game/frontend/AppId.h"
#include "game/ui/UIScreenView.h"

namespace engine {
class Object;
}
namespace QuillmossUtils {
class QMGateView;
class QMPromoButton;
}
class AppIconView;
class ParentLinks;
class SlidingPage;

class ParentAreaView : public QuillmossUtils::UIScreenView {
public:
    // Seconds of the panel's slide in and out.
    static constexpr float UI_TRANSITION_DURATION = 0.75f;

    // A button that opens the link `link` of the links table; hidden when that link is empty.
    struct LinkButton {
        std::string link;
        engine::Ref<engine::Object> button;
    };

    engine::Signal<> onClose;
    engine::Signal<> onShowRateUs;
    engine::Signal<AppId> onApp;
    engine::Signal<> onMoreApps;
    engine::Signal<> onNewsletter;
    engine::Signal<> onTeam;
    engine::Signal<> onTeamSite;
    engine::Signal<> onFacebook;
    engine::Signal<> onTwitter;
    engine::Signal<> onYoutube;

    // The main panel, slid in and out.
    engine::Ref<engine::Object> content;
    // A clear cover over the panel (its close button included), active while the panel's buttons
    // must do nothing.
    engine::Ref<engine::Object> panelLock;
    engine::Ref<QuillmossUtils::QMGateView> parentGate;
    // Every app icon below the view, inactive ones included (filled at setup).
    std::vector<engine::Ref<AppIconView>> appIcons;
    // The information pages.
    engine::Ref<SlidingPage> moreAppsScreen;
    engine::Ref<SlidingPage> teamScreen;
    engine::Ref<SlidingPage> privacyScreen;
    // The link buttons, each with the name of its link.
    std::vector<LinkButton> linkButtons;
    // The maker's promo button, whose own gate is a question of the area too.
    engine::Ref<QuillmossUtils::QMPromoButton> promoButton;
    // The panel's close button; it fades out while a page lies over the panel (it would peek
    // out beside the page's own back button).
    engine::Ref<engine::Object> closeButton;
    // The rate button; hidden when this app has no store page.
    engine::Ref<engine::Object> rateButton;
    // This app's own entry, for its store page.
    AppId appId = AppId::RescueHospital;
    // Set up the localization when the view is set up.
    bool initializeLocalizations = false;

    // Setup: the localization when asked for, the pages hidden, every app icon subscribed, and
    // the buttons whose link is empty hidden.
    void Setup(const ParentLinks& links);
    void Teardown();

    // Bound to the buttons.
    void Close() { onClose.Raise(); }
    void ShowRateUs();
    void OnApp(AppId id);
    void OnMoreApps() { onMoreApps.Raise(); }
    void OnTeam() { onTeam.Raise(); }
    void OnPrivacy() { ShowPrivacy(); }
    void OnNewsletter();
    void OnTeamSite();
    void OnFacebook();
    void OnTwitter();
    void OnYoutube();
    // Shows the gate; the right answer runs `onSuccess`, a wrong one or cancel nothing.
    void ShowGateAndContinueWith(std::function<void()> onSuccess);

    void ShowTeam();
    void HideTeam();
    void ShowMoreApps();
    void HideMoreApps();
    void ShowPrivacy();
    void HidePrivacy();
    // Hides the newest open page; false when none is open.
    bool HideOpenPage();
    // True while the gate (or the promo button's gate) asks.
    bool GateShown() const;
    // Cancels the gate's question.
    void CancelGate();
    // True while the panel's buttons answer: it has slid in and no page is open or sliding.
    bool PanelAcceptsInput() const;

    void Show() override;
    void Hide() override;
    void CancelCurrentTransition() override;
    const char* TypeName() const override { return "ParentAreaView"; }

protected:
    void OnViewAwake() override;

private:
    void SlideIn(engine::Object* item, std::function<void()> onFinished);
    void SlideOut(engine::Object* item, std::function<void()> onFinished);
    // The three pages (null where the scene has none).
    std::array<SlidingPage*, 3> Pages() const;
    void ShowPage(SlidingPage* page);
    void HidePage(SlidingPage* page);
    // Locks or unlocks the panel's buttons as PanelAcceptsInput() says.
    void ApplyPanelInput();
    engine::Tween _slide;
    engine::Tween _closeFade;
    bool _panelIn = false;
    engine::Vec3 _place{};
    std::vector<engine::Connection> _iconConnections;
};
