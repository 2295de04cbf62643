/*
 * One endless tween drives the sprite's alpha; Restart replaces it, and Pause kills it.
 */
#include "game/house/rooms/PulsingHighlight.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void PulsingHighlight::Restart() {
    _tween.Kill(false);
    engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->SetAlpha(minAlpha);
    // The callbacks test this Ref, so they skip a sprite that is gone.
    engine::Ref<engine::SpriteRenderer> target(sprite);
    // Yoyo plays the way back as a loop of its own, so each way takes half the period, 0.6 of 1.2
    // seconds.
    _tween = engine::Tweens::To(sprite, [target] { return target ? target->GetAlpha() : 0.0f; },
                                [target](float a) {
                                    if (target) target->SetAlpha(a);
                                },
                                1.0f, period * 0.5f)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void PulsingHighlight::Pause() { _tween.Kill(false); }
