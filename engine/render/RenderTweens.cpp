/*
 * Builds tweens that read and write a renderer's colour or opacity through accessor functions. The
 * typed overloads forward to two templates, which reject null and wrap the renderer's accessors in
 * lambdas; TintOf and FadeOf then pass these to the generic tween functions.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween TintOf(const Trackable* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    const float e[4] = {end.r, end.g, end.b, end.a};
    // The getter, the setter and `e` must agree on the component order r, g, b, a.
    return ToComponents(
        target, 4,
        [getter](float* out) {
            Color c = getter();
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        },
        [setter](const float* in) { setter({in[0], in[1], in[2], in[3]}); }, e, duration);
}

Tween FadeOf(const Trackable* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return To(target, std::move(getter), std::move(setter), end, duration);
}

namespace {
// Works for any type with GetAlpha and SetAlpha. The lambdas hold the bare pointer, so the tween
// must not run after the renderer is gone; passing `r` as the target ties the two together.
template <class R>
Tween FadeRenderer(R* r, float end, float duration, const char* origin) {
    // A null renderer is logged under the caller's name and gives a default Tween.
    if (!r) {
        Log::Error("[Tweens::{0}] No renderer to fade", origin);
        return {};
    }
    return FadeOf(r, [r] { return r->GetAlpha(); }, [r](float a) { r->SetAlpha(a); }, end, duration);
}
template <class R>
Tween TintRenderer(R* r, Color end, float duration, const char* origin) {
    if (!r) {
        Log::Error("[Tweens::{0}] No renderer to tint", origin);
        return {};
    }
    return TintOf(r, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, duration);
}
}  // namespace

Tween Fade(SpriteRenderer* r, float end, float duration) { return FadeRenderer(r, end, duration, "Fade"); }
Tween Fade(MeshRenderer* r, float end, float duration) { return FadeRenderer(r, end, duration, "Fade"); }
Tween Fade(LineRenderer* r, float end, float duration) { return FadeRenderer(r, end, duration, "Fade"); }
Tween Tint(SpriteRenderer* r, Color end, float duration) { return TintRenderer(r, end, duration, "Tint"); }
Tween Tint(MeshRenderer* r, Color end, float duration) { return TintRenderer(r, end, duration, "Tint"); }
// A line reports its start colour but sets both ends, so a two-coloured line becomes uniform at
// the first value set.
Tween Tint(LineRenderer* r, Color end, float duration) { return TintRenderer(r, end, duration, "Tint"); }

}  // namespace engine::Tweens
