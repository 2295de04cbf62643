#include "game/frontend/RateUsView.h"

#include "engine/core/Object.h"
#include "game/frontend/QMGateView.h"
#include "game/ui/FadeableCanvasGroup.h"

void RateUsView::OnViewAwake() {
    for (FadeableCanvasGroup* group : {content.Get(), likeUsPopup.Get(), rateUsPopup.Get(), supportPopup.Get()})
        if (group) group->object()->SetActive(false);
}

void RateUsView::ShowPopup(FadeableCanvasGroup* popup, std::function<void()> onShown) {
    ++_fades;
    HideCurrentPopup([this, target = engine::Ref<FadeableCanvasGroup>(popup), onShown] {
        FadeableCanvasGroup* group = target.Get();
        if (!group) {
            --_fades;
            return;
        }
        group->SetAlpha(0);
        group->object()->SetActive(true);
        currentActive = group;
        group->FadeIn([this, onShown] {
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
    currentActive = {};
    ++_fades;
    current->SetAlpha(1);
    current->FadeOut([this, popup = engine::Ref<FadeableCanvasGroup>(current), onHidden] {
        --_fades;
        if (popup) popup->object()->SetActive(false);
        if (onHidden) onHidden();
    });
}

void RateUsView::IfSuccededAgeVerificationExecute(std::function<void()> onSuccess) {
    QuillmossUtils::QMGateView* gate = parentGate.Get();
    if (!gate || gate->IsShown()) return;
    gate->Show(std::move(onSuccess), [] {}, [] {});
}

void RateUsView::Show() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onShown.Raise();
        return;
    }
    group->SetAlpha(0);
    group->object()->SetActive(true);
    group->FadeIn([this] { ShowPopup(likeUsPopup.Get(), [this] { onShown.Raise(); }); });
}

void RateUsView::Hide() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onHidden.Raise();
        return;
    }
    group->SetAlpha(1);
    group->FadeOut([this] {
        if (FadeableCanvasGroup* g = content.Get()) g->object()->SetActive(false);
        onHidden.Raise();
    });
}
