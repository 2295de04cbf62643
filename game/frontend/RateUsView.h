#pragma once
// RateUsView: the rating dialog: a popup asking whether the game is liked, then one offering
// to rate it in the store or one offering to write to the maker. Popups fade in and out one at
// a time; leaving for the store or the help page passes the parental gate first.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/ui/UIScreenView.h"

namespace QuillmossUtils {
class QMGateView;
}
class FadeableCanvasGroup;

class RateUsView : public QuillmossUtils::UIScreenView {
public:
    engine::Signal<> onLikeYes;
    engine::Signal<> onLikeNo;
    engine::Signal<> onRateYes;
    engine::Signal<> onRateNo;
    engine::Signal<> onSupportYes;
    engine::Signal<> onSupportNo;

    engine::Ref<FadeableCanvasGroup> content;
    engine::Ref<FadeableCanvasGroup> likeUsPopup;
    engine::Ref<FadeableCanvasGroup> rateUsPopup;
    engine::Ref<FadeableCanvasGroup> supportPopup;
    engine::Ref<QuillmossUtils::QMGateView> parentGate;
    // The popup now shown, or none.
    engine::Ref<FadeableCanvasGroup> currentActive;

    // Bound to the dialog's buttons.
    void OnLikeYes() { onLikeYes.Raise(); }
    void OnLikeNo() { onLikeNo.Raise(); }
    void OnRateYes() { onRateYes.Raise(); }
    void OnRateNo() { onRateNo.Raise(); }
    void OnSupportYes() { onSupportYes.Raise(); }
    void OnSupportNo() { onSupportNo.Raise(); }

    void ShowLikePopup();
    void ShowRatePopup();
    void ShowSupportPopup();
    // Fades the current popup out (at once when there is none), then runs `onHidden`.
    void HideCurrentPopup(std::function<void()> onHidden);
    // Shows the gate with `onSuccess`; failure and cancel leave the popup where it is.
    void IfSuccededAgeVerificationExecute(std::function<void()> onSuccess);

    // True while a popup fades in or out: the dialog's input lock.
    bool IsFading() const { return _fades > 0; }

    void Show() override;
    void Hide() override;
    const char* TypeName() const override { return "RateUsView"; }

protected:
    void OnViewAwake() override;

private:
    void ShowPopup(FadeableCanvasGroup* popup, std::function<void()> onShown = {});
    int _fades = 0;
};
