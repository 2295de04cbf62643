/*
 * Runs the parent area's sliding panel, its three pages and the gate in front of everything that
 * leads out. Two facts decide whether the panel answers taps: `_panelIn`, true from the end of the
 * slide in until the next Show or Hide, and the state of the pages. ApplyPanelInput turns them
 * into the lock and the close button's fade, so it must be called after each change to either.
 * Setup has to run with the loaded links before the icons raise events and the buttons without a
 * link disappear.
 */
#include "game/frontend/ParentAreaView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/frontend/AppIconView.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/QMGate.h"
#include "game/frontend/QMGateView.h"
#include "game/frontend/QMPromoButton.h"
#include "game/frontend/SlidingPage.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"
#include "mvc/Context.h"

void ParentAreaView::OnViewAwake() {
    engine::Object* c = content.Get();
    if (!c) return;
    // The resting place is read once, before a slide has moved the panel; SlideIn ends here and
    // CancelCurrentTransition returns here.
    _place = c->transform.localPosition();
    // The fade in ApplyPanelInput works on a canvas group and skips the button without one.
    if (engine::Object* close = closeButton.Get(); close && !close->GetComponent<engine::CanvasGroup>()) close->AddComponent<engine::CanvasGroup>();
    ApplyPanelInput();
}

void ParentAreaView::Setup(const ParentLinks& links) {
    if (initializeLocalizations)
        if (Language* language = mvc::FindInContext<Language>())
            // The player's chosen language stays: set up again, not from the device.
            QuillmossUtils::LanguageHelper::SetUpLocalization(*language, language->GetCurrent());
    for (SlidingPage* page : Pages())
        if (page) page->Setup();
    // The links table's own entry wins over the value set in the scene. This must come before the
    // rate button is decided below, which looks up the store page of `appId`.
    if (links.thisApp() != AppId::None) appId = links.thisApp();
    appIcons.clear();
    // Dropping the old connections first keeps a repeated setup from subscribing an icon twice.
    _iconConnections.clear();
    for (AppIconView* icon : object()->GetComponentsInChildren<AppIconView>(true)) {
        appIcons.emplace_back(icon);
        _iconConnections.push_back(icon->onTouch.Connect([this](AppId id) { OnApp(id); }));
        // An icon whose id is None asks for the maker's own store page, so it stays visible when
        // that link is there.
        if (links.StorePage(icon->id).empty()) icon->object()->SetActive(false);
    }
    for (const LinkButton& entry : linkButtons)
        if (engine::Object* button = entry.button.Get()) button->SetActive(!links.Link(entry.link).empty());
    if (engine::Object* rate = rateButton.Get()) rate->SetActive(!links.StorePage(appId).empty());
}

void ParentAreaView::Teardown() { _iconConnections.clear(); }

void ParentAreaView::ShowGateAndContinueWith(std::function<void()> onSuccess) {
    QuillmossUtils::QMGateView* gate = parentGate.Get();
    // A request made while the gate already asks is dropped, so the question on screen keeps the
    // action it was opened for.
    if (!gate || gate->IsShown()) return;
    gate->Show(std::move(onSuccess));
}

void ParentAreaView::ShowRateUs() { ShowGateAndContinueWith([this] { onShowRateUs.Raise(); }); }
void ParentAreaView::OnApp(AppId id) { ShowGateAndContinueWith([this, id] { onApp.Raise(id); }); }
void ParentAreaView::OnNewsletter() { ShowGateAndContinueWith([this] { onNewsletter.Raise(); }); }
void ParentAreaView::OnTeamSite() { ShowGateAndContinueWith([this] { onTeamSite.Raise(); }); }
void ParentAreaView::OnFacebook() { ShowGateAndContinueWith([this] { onFacebook.Raise(); }); }
void ParentAreaView::OnTwitter() { ShowGateAndContinueWith([this] { onTwitter.Raise(); }); }
void ParentAreaView::OnYoutube() { ShowGateAndContinueWith([this] { onYoutube.Raise(); }); }

void ParentAreaView::ShowPage(SlidingPage* page) {
    // A page opens only over a resting, uncovered panel, so a second tap during a slide cannot
    // bring up another page.
    if (!page || !PanelAcceptsInput()) return;
    page->Show();
    ApplyPanelInput();
}

void ParentAreaView::HidePage(SlidingPage* page) {
    if (!page) return;
    // Input is worked out twice: now, as the page starts to leave, and again when its slide has
    // ended. Only the second pass can lift the lock, because PanelAcceptsInput refuses while a
    // page is sliding.
    page->Hide([this] { ApplyPanelInput(); });
    ApplyPanelInput();
}

void ParentAreaView::ShowTeam() { ShowPage(teamScreen.Get()); }
void ParentAreaView::HideTeam() { HidePage(teamScreen.Get()); }
void ParentAreaView::ShowMoreApps() { ShowPage(moreAppsScreen.Get()); }
void ParentAreaView::HideMoreApps() { HidePage(moreAppsScreen.Get()); }
void ParentAreaView::ShowPrivacy() { ShowPage(privacyScreen.Get()); }
void ParentAreaView::HidePrivacy() { HidePage(privacyScreen.Get()); }

bool ParentAreaView::HideOpenPage() {
    for (SlidingPage* page : {privacyScreen.Get(), moreAppsScreen.Get(), teamScreen.Get()})
        if (page && page->IsShown()) {
            HidePage(page);
            return true;
        }
    return false;
}

bool ParentAreaView::GateShown() const {
    const QuillmossUtils::QMGateView* gate = parentGate.Get();
    const QuillmossUtils::QMPromoButton* promo = promoButton.Get();
    // The promo button counts as asking for as long as it holds a gate, whereas the area's own
    // gate is asked whether it is shown.
    return (gate && gate->IsShown()) || (promo && promo->gate);
}

void ParentAreaView::CancelGate() {
    if (QuillmossUtils::QMGateView* gate = parentGate.Get(); gate && gate->IsShown()) gate->OnCloseClick();
    if (QuillmossUtils::QMPromoButton* promo = promoButton.Get())
        if (QuillmossUtils::QMGate* gate = promo->gate.Get()) gate->Close();
}

std::array<SlidingPage*, 3> ParentAreaView::Pages() const { return {teamScreen.Get(), moreAppsScreen.Get(), privacyScreen.Get()}; }

bool ParentAreaView::PanelAcceptsInput() const {
    if (!_panelIn) return false;
    for (const SlidingPage* page : Pages())
        if (page && (page->IsShown() || page->IsSliding())) return false;
    return true;
}

void ParentAreaView::ApplyPanelInput() {
    if (engine::Object* lock = panelLock.Get()) lock->SetActive(!PanelAcceptsInput());
    engine::Object* close = closeButton.Get();
    auto* group = close ? close->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // Only a shown page hides the close button; one that merely slides does not count here, though
    // it still keeps the panel locked.
    bool pageUp = false;
    for (const SlidingPage* page : Pages())
        pageUp = pageUp || (page && page->IsShown());
    float alpha = pageUp ? 0.0f : 1.0f;
    // An earlier fade is stopped first, or two tweens would pull the same alpha towards different
    // ends.
    if (_closeFade) _closeFade.Kill(false);
    _closeFade = {};
    // A button that is inactive in the hierarchy gets its alpha at once; an active one fades over
    // half a page slide, and only when the value differs.
    if (!close->activeInHierarchy()) group->SetAlpha(alpha);
    else if (group->GetAlpha() != alpha) _closeFade = engine::Tweens::Fade(group, alpha, SlidingPage::PAGE_SLIDE_DURATION / 2);
}

void ParentAreaView::SlideIn(engine::Object* item, std::function<void()> onFinished) {
    item->SetActive(true);
    // The start is one screen width to the right: with a resting x of 0 and a width of 1000, the
    // panel moves from 1000 to 0. OutBack carries it slightly past 0 before it settles.
    item->transform.SetLocalPosition({_place.x + SlidingPage::ScreenWidthOf(item), _place.y, _place.z});
    _slide = engine::Tweens::LocalMoveX(item, _place.x, UI_TRANSITION_DURATION).SetEase(engine::Ease::OutBack).OnComplete([this, onFinished] {
        // The handle is cleared before the callback runs, so the callback already finds no slide
        // in progress.
        _slide = {};
        onFinished();
    });
}

void ParentAreaView::SlideOut(engine::Object* item, std::function<void()> onFinished) {
    // The position before the slide is kept, since the panel ends off screen. Starting at x 0 with
    // a width of 1000 it moves to 1000, then is put back at 0 and made inactive.
    engine::Vec3 remembered = item->transform.localPosition();
    _slide = engine::Tweens::LocalMoveX(item, remembered.x + SlidingPage::ScreenWidthOf(item), UI_TRANSITION_DURATION)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([this, remembered, onFinished] {
                     _slide = {};
                     // The panel is looked up again through its reference, as it may be gone by
                     // the time the slide ends.
                     if (engine::Object* o = content.Get()) {
                         o->transform.SetLocalPosition(remembered);
                         o->SetActive(false);
                     }
                     onFinished();
                 });
}

void ParentAreaView::Show() {
    engine::Object* c = content.Get();
    if (!c) {
        onShown.Raise();
        return;
    }
    _panelIn = false;
    ApplyPanelInput();
    SlideIn(c, [this] {
        _panelIn = true;
        ApplyPanelInput();
        onShown.Raise();
    });
}

void ParentAreaView::Hide() {
    engine::Object* c = content.Get();
    if (!c) {
        onHidden.Raise();
        return;
    }
    // Cleared first, so that the ApplyPanelInput below locks the panel for the whole slide out. An
    // open question and open pages are put away before the panel moves.
    _panelIn = false;
    CancelGate();
    for (SlidingPage* page : Pages())
        if (page) page->Setup();
    ApplyPanelInput();
    SlideOut(c, [this] { onHidden.Raise(); });
}

void ParentAreaView::CancelCurrentTransition() {
    if (_slide) _slide.Kill(false);
    _slide = {};
    // The panel returns to its resting place instead of staying midway, because a following
    // SlideOut remembers the current position as the one to restore.
    if (engine::Object* c = content.Get()) c->transform.SetLocalPosition(_place);
}
