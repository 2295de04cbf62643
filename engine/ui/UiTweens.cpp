/*
 * Builds tweens for interface components out of a getter, a setter and an end value, handed to the
 * shared FadeOf and TintOf helpers. A null target logs an error and gives back an empty Tween, so
 * the lambdas are made only for a real component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::Tweens {

Tween Fade(Graphic* g, float end, float duration) {
    if (!g) {
        Log::Error("[Tweens::Fade] No graphic to fade");
        return {};
    }
    // The lambdas hold a raw pointer; g is also passed as the tween's target, which ties the
    // tween's life to the component.
    return FadeOf(g, [g] { return g->GetAlpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration);
}

Tween Tint(Graphic* g, Color end, float duration) {
    if (!g) {
        Log::Error("[Tweens::Tint] No graphic to tint");
        return {};
    }
    return TintOf(g, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

Tween Fade(CanvasGroup* group, float end, float duration) {
    if (!group) {
        Log::Error("[Tweens::Fade] No canvas group to fade");
        return {};
    }
    return FadeOf(group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, end, duration);
}

Tween FillAmount(Image* image, float end, float duration) {
    if (!image) {
        Log::Error("[Tweens::FillAmount] No image to fill");
        return {};
    }
    // The setter clamps because an ease may overshoot: a step of 1.1 is stored as 1.
    return FadeOf(image, [image] { return image->fillAmount; }, [image](float f) { image->fillAmount = Clamp01(f); }, end, duration);
}

}  // namespace engine::Tweens
