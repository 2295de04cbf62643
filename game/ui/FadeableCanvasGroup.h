#pragma once
// FadeableCanvasGroup: fades the group opacity on its object in and out, one fade at a time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

class FadeableCanvasGroup : public engine::Component {
public:
    // Seconds of a FadeIn / FadeOut.
    float fadeDuration = 0.5f;

    void FadeIn(std::function<void()> onComplete);
    void FadeOut(std::function<void()> onComplete);
    // From clear: activates the object and fades it in.
    void Appear(std::function<void()> onComplete);
    // From opaque: fades the object out, then deactivates it.
    void Disappear(std::function<void()> onComplete);
    // Cancels the running fade (its onComplete never runs) and fades linearly to `target`.
    void FadeTo(float target, float duration, std::function<void()> onComplete);
    // Cancels the running fade and sets the opacity at once.
    void SetAlpha(float alpha);
    float alpha();
    const char* TypeName() const override { return "FadeableCanvasGroup"; }

private:
    engine::CanvasGroup* Group();
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _currentTween;
};
