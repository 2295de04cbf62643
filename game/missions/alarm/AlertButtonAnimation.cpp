/*
 * Start builds two independent endless tweens, a shake with a pause on the button's element and a
 * blink on its glow; without an image only the shake runs.
 */
#include "game/missions/alarm/AlertButtonAnimation.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void AlertButtonAnimation::Start() {
    _shake = engine::Tweens::CreateSequence();
    _shake.Append(engine::Tweens::ShakePosition(object(), SHAKE_DURATION, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true))
        .AppendInterval(SHAKE_PAUSE);
    _shake.SetLoops(-1).SetTarget(object());

    engine::Image* image = alertImage.Get();
    if (!image) return;
    // The yoyo fade swings between its starting value and 0.6, so the glow has to be at 0 first.
    image->SetAlpha(0);
    _blink = engine::Tweens::Fade(image, BLINK_ALPHA, BLINK_DURATION)
                 .SetEase(engine::Ease::InOutCubic)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetDelay(BLINK_DELAY);
}

std::string AlertButtonAnimation::DebugText() const {
    const engine::Image* image = alertImage.Get();
    return fmt::format("alpha={:.2f}", image ? image->GetAlpha() : 0.0f);
}
