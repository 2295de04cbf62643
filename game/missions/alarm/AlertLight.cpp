/*
 * Starts one endless opacity tween on the beacon, with a random duration and delay drawn once;
 * without a sprite nothing is drawn and both values stay 0.
 */
#include "game/missions/alarm/AlertLight.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void AlertLight::Start() {
    engine::SpriteRenderer* sprite = alertImage.Get();
    if (!sprite) return;
    sprite->SetAlpha(0);
    _fadeDuration = engine::Random::Shared().Range(FADE_DURATION_MIN, FADE_DURATION_MAX);
    _startDelay = engine::Random::Shared().Range(0.0f, START_DELAY_MAX);
    // The tween's getter and setter capture this Ref and test it on each call, so a sprite that
    // has gone is not touched. A drawn duration of 0.25 s makes a full blink of 0.5 s.
    engine::Ref<engine::SpriteRenderer> target(sprite);
    _blink = engine::Tweens::To(sprite, [target] { return target ? target->GetAlpha() : 0.0f; },
                                [target](float a) {
                                    if (target) target->SetAlpha(a);
                                },
                                MAX_ALPHA, _fadeDuration)
                 .SetEase(engine::Ease::InOutCubic)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetDelay(_startDelay);
}

std::string AlertLight::DebugText() const {
    const engine::SpriteRenderer* sprite = alertImage.Get();
    return fmt::format("alpha={:.2f} fade={:.3f}s delay={:.3f}s", sprite ? sprite->GetAlpha() : 0.0f, _fadeDuration, _startDelay);
}
