#include "game/frontend/ParentAreaView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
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
    if (engine::Object* c = content.Get()) _place = c->transform.localPosition();
}

void ParentAreaView::Setup(const ParentLinks& links) {
    if (initializeLocalizations)
        if (Language* language = mvc::FindInContext<Language>())
            // The player's chosen language stays: set up again, not from the device.
            QuillmossUtils::LanguageHelper::SetUpLocalization(*language, language->GetCurrent());
    for (SlidingPage* page : {teamScreen.Get(), moreAppsScreen.Get(), privacyScreen.Get()})
        if (page) page->Setup();
    if (links.thisApp() != AppId::None) appId = links.thisApp();
    appIcons.clear();
    _iconConnections.clear();
    for (AppIconView* icon : object()->GetComponentsInChildren<AppIconView>(true)) {
        appIcons.emplace_back(icon);
        _iconConnections.push_back(icon->onTouch.Connect([this](AppId id) { OnApp(id); }));
        if (links.StorePage(icon->id).empty()) icon->object()->SetActive(false);
    }
    for (const LinkButton& entry : linkButtons)
        if (engine::Object* button = entry.button.Get()) button->SetActive(!links.Link(entry.link).empty());
    if (engine::Object* rate = rateButton.Get()) rate->SetActive(!links.StorePage(appId).empty());
}

void ParentAreaView::Teardown() { _iconConnections.clear(); }

void ParentAreaView::ShowGateAndContinueWith(std::function<void()> onSuccess) {
    QuillmossUtils::QMGateView* gate = parentGate.Get();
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

void ParentAreaView::ShowTeam() {
    if (SlidingPage* page = teamScreen.Get()) page->Show();
}
void ParentAreaView::HideTeam() {
    if (SlidingPage* page = teamScreen.Get()) page->Hide();
}
void ParentAreaView::ShowMoreApps() {
    if (SlidingPage* page = moreAppsScreen.Get()) page->Show();
}
void ParentAreaView::HideMoreApps() {
    if (SlidingPage* page = moreAppsScreen.Get()) page->Hide();
}
void ParentAreaView::ShowPrivacy() {
    if (SlidingPage* page = privacyScreen.Get()) page->Show();
}
void ParentAreaView::HidePrivacy() {
    if (SlidingPage* page = privacyScreen.Get()) page->Hide();
}

bool ParentAreaView::HideOpenPage() {
    for (SlidingPage* page : {privacyScreen.Get(), moreAppsScreen.Get(), teamScreen.Get()})
        if (page && page->IsShown()) {
            page->Hide();
            return true;
        }
    return false;
}

bool ParentAreaView::GateShown() const {
    const QuillmossUtils::QMGateView* gate = parentGate.Get();
    const QuillmossUtils::QMPromoButton* promo = promoButton.Get();
    return (gate && gate->IsShown()) || (promo && promo->gate);
}

void ParentAreaView::CancelGate() {
    if (QuillmossUtils::QMGateView* gate = parentGate.Get(); gate && gate->IsShown()) gate->OnCloseClick();
    if (QuillmossUtils::QMPromoButton* promo = promoButton.Get())
        if (QuillmossUtils::QMGate* gate = promo->gate.Get()) gate->Close();
}

void ParentAreaView::SlideIn(engine::Object* item, std::function<void()> onFinished) {
    item->SetActive(true);
    item->transform.SetLocalPosition({_place.x + SlidingPage::ScreenWidthOf(item), _place.y, _place.z});
    _slide = engine::Tweens::LocalMoveX(item, _place.x, UI_TRANSITION_DURATION).SetEase(engine::Ease::OutBack).OnComplete([this, onFinished] {
        _slide = {};
        onFinished();
    });
}

void ParentAreaView::SlideOut(engine::Object* item, std::function<void()> onFinished) {
    engine::Vec3 remembered = item->transform.localPosition();
    _slide = engine::Tweens::LocalMoveX(item, remembered.x + SlidingPage::ScreenWidthOf(item), UI_TRANSITION_DURATION)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([this, remembered, onFinished] {
                     _slide = {};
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
    SlideIn(c, [this] { onShown.Raise(); });
}

void ParentAreaView::Hide() {
    engine::Object* c = content.Get();
    if (!c) {
        onHidden.Raise();
        return;
    }
    CancelGate();
    for (SlidingPage* page : {teamScreen.Get(), moreAppsScreen.Get(), privacyScreen.Get()})
        if (page) page->Setup();
    SlideOut(c, [this] { onHidden.Raise(); });
}

void ParentAreaView::CancelCurrentTransition() {
    if (_slide) _slide.Kill(false);
    _slide = {};
    if (engine::Object* c = content.Get()) c->transform.SetLocalPosition(_place);
}
