/*
 * Runs its fades through FadeTo, which keeps one tween in `_currentTween` and kills it before
 * starting the next, so two fades never write the opacity together. Appear and Disappear add a
 * fixed starting opacity and switch the object on before, or off after, the fade.
 */
#include "game/ui/FadeableCanvasGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

engine::CanvasGroup* FadeableCanvasGroup::Group() {
    if (!_canvasGroup) {
        _canvasGroup = object()->GetComponent<engine::CanvasGroup>();
        if (!_canvasGroup) engine::Log::Warning("[FadeableCanvasGroup] No canvas group on {0}", object()->Path());
    }
    return _canvasGroup.Get();
}

void FadeableCanvasGroup::FadeIn(std::function<void()> onComplete) { FadeTo(1, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::FadeOut(std::function<void()> onComplete) { FadeTo(0, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::Appear(std::function<void()> onComplete) {
    // Cleared before the object is activated, so it cannot show at its old opacity first.
    SetAlpha(0);
    object()->SetActive(true);
    FadeIn(std::move(onComplete));
}

void FadeableCanvasGroup::Disappear(std::function<void()> onComplete) {
    SetAlpha(1);
    FadeOut([this, onComplete] {
        object()->SetActive(false);
        if (onComplete) onComplete();
    });
}

void FadeableCanvasGroup::FadeTo(float target, float duration, std::function<void()> onComplete) {
    _currentTween.Kill(false);
    engine::CanvasGroup* group = Group();
    if (!group) {
        // Without a group there is nothing to fade, but the callback still runs, so Disappear
        // still deactivates the object.
        if (onComplete) onComplete();
        return;
    }
    _currentTween = engine::Tweens::Fade(group, target, duration).SetEase(engine::Ease::Linear).OnComplete([this, onComplete] {
        // Cleared before the callback, which may start a new fade; clearing afterwards would drop
        // that fade's handle.
        _currentTween = {};
        if (onComplete) onComplete();
    });
}

void FadeableCanvasGroup::SetAlpha(float alpha) {
    _currentTween.Kill(false);
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(alpha);
}

float FadeableCanvasGroup::alpha() {
    engine::CanvasGroup* group = Group();
    return group ? group->GetAlpha() : 0.0f;
}
