/*
 * Fades the dialog's content and its popups, one popup at a time, and reports to its owner through
 * signals and callbacks. Showing brings in the content, then the like popup, and raises onShown
 * after both; a change of popup hides the current one before the next appears. The counter _fades
 * spans that whole change, so IsFading stays true between the two fades.
 */
#include "game/frontend/RateUsView.h"

#include "engine/core/Object.h"
#include "game/frontend/QMGateView.h"
#include "game/ui/FadeableCanvasGroup.h"

void RateUsView::OnViewAwake() {
    for (FadeableCanvasGroup* group : {content.Get(), likeUsPopup.Get(), rateUsPopup.Get(), supportPopup.Get()})
        if (group) group->object()->SetActive(false);
}

void RateUsView::ShowPopup(FadeableCanvasGroup* popup, std::function<void()> onShown) {
    // Counts the whole swap: with a popup showing, _fades goes to 1 here and 2 in
    // HideCurrentPopup, back to 1 when the old one is gone and 0 when the new one is in.
    ++_fades;
    HideCurrentPopup([this, target = engine::Ref<FadeableCanvasGroup>(popup), onShown] {
        // Looked up again because the old popup's fade may have outlasted the target.
        FadeableCanvasGroup* group = target.Get();
        if (!group) {
            --_fades;
            return;
        }
        currentActive = group;
        group->Appear([this, onShown] {
            --_fades;
            if (onShown) onShown();
        });
    });
}

void RateUsView::ShowLikePopup() { ShowPopup(likeUsPopup.Get()); }
void RateUsView::ShowRatePopup() { ShowPopup(rateUsPopup.Get()); }
void RateUsView::ShowSupportPopup() { ShowPopup(supportPopup.Get()); }

void RateUsView::HideCurrentPopup(std::function<void()> onHidden) {
    FadeableCanvasGroup* current = currentActive.Get();
    if (!current) {
        if (onHidden) onHidden();
        return;
    }
    // Cleared before the fade starts, so a second call during it finds no popup and runs its
    // callback at once.
    currentActive = {};
    ++_fades;
    current->Disappear([this, onHidden] {
        --_fades;
        if (onHidden) onHidden();
    });
}

void RateUsView::IfSuccededAgeVerificationExecute(std::function<void()> onSuccess) {
    QuillmossUtils::QMGateView* gate = parentGate.Get();
    // With no gate, or one already showing, the action is dropped rather than run ungated.
    if (!gate || gate->IsShown()) return;
    gate->Show(std::move(onSuccess), [] {}, [] {});
}

void RateUsView::Show() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onShown.Raise();
        return;
    }
    group->Appear([this] { ShowPopup(likeUsPopup.Get(), [this] { onShown.Raise(); }); });
}

void RateUsView::Hide() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onHidden.Raise();
        return;
    }
    group->Disappear([this] { onHidden.Raise(); });
}
