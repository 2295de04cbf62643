/*
 * Picks the design for a home visit, tracks it in activeBanner and puts the two store buttons
 * behind the parental gate. Closing and both buttons act only while a banner is up and at rest.
 * The gate's back-button action is added when the gate opens and removed when it ends or the view
 * is destroyed.
 */
#include "game/frontend/BannerView.h"

#include "engine/core/Object.h"
#include "game/frontend/Banner.h"
#include "game/frontend/QMGateView.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"
#include "game/ui/UIState.h"
#include "mvc/Context.h"

void BannerView::SetUp(int homeScreenVisits, bool showBanner) {
    if (initializeLocalizations)
        if (Language* language = mvc::FindInContext<Language>())
            QuillmossUtils::LanguageHelper::SetUpLocalization(*language, language->GetCurrent());
    for (auto& design : banner)
        if (Banner* b = design.Get()) b->object()->SetActive(false);
    activeBanner = {};
    if (banner.empty()) return;
    // Visits 5, 10 and 15 show a banner; visit 7 does so only when showBanner carries one over.
    if (homeScreenVisits % HOMEVIEWS_FOR_BANNER != 0 && !showBanner) return;
    // The index comes from a stored record and may not fit the list: 4 with 3 designs falls back
    // to the first.
    if (bannerIndex < 0 || bannerIndex >= static_cast<int>(banner.size())) bannerIndex = 0;
    Banner* active = banner[static_cast<size_t>(bannerIndex)].Get();
    if (!active) return;
    activeBanner = active;
    active->Show(showBanner);
    onShowBanner.Raise();
}

void BannerView::Close() {
    Banner* active = activeBanner.Get();
    // Ignored during a slide, so a tap on a banner still coming in does not close it.
    if (!active || active->IsSliding()) return;
    onClose.Raise();
    activeBanner = {};
    active->Hide();
}

void BannerView::ShowGate(std::function<void()> onSuccess) {
    Banner* active = activeBanner.Get();
    if (!active || active->IsSliding()) return;
    QuillmossUtils::QMGateView* gate = parentGate.Get();
    if (!gate || gate->IsShown()) return;
    // The action is kept in UIState and may outlast the gate, so it holds a Ref and tests it when
    // run.
    if (UIState* uiState = mvc::FindInContext<UIState>())
        uiState->AddBackButtonAction(GATE_BACK_BUTTON_ACTION_ID, [g = engine::Ref<QuillmossUtils::QMGateView>(gate)] {
            if (g) g->OnCloseClick();
        });
    // All three callbacks remove the back action; on success it goes before onSuccess runs.
    gate->Show([this, onSuccess] {
        RemoveGateBackAction();
        onSuccess();
    }, [this] { RemoveGateBackAction(); }, [this] { RemoveGateBackAction(); });
}

void BannerView::RemoveGateBackAction() {
    if (UIState* uiState = mvc::FindInContext<UIState>()) uiState->RemoveBackButtonAction(GATE_BACK_BUTTON_ACTION_ID);
}

// Covers a view destroyed while its gate is still open.
void BannerView::OnViewDestroy() { RemoveGateBackAction(); }

void BannerView::OnMoreApps() { ShowGate([this] { onMoreApps.Raise(); }); }

void BannerView::OnRateUS() { ShowGate([this] { onShowRateUs.Raise(); }); }
