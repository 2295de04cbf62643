/*
 * Starts up to two endless yoyo tweens, each leg taking half the period: with 2 s, one second out
 * and one back. Height is measured from the local position at Start.
 */
#include "game/house/ambient/Bob.h"

#include "engine/tween/Tweens.h"

void Bob::Start() {
    const float half = period * 0.5f;
    if (height != 0)
        engine::Tweens::LocalMoveY(object(), transform().localPosition().y + height, half)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (scale != 1)
        engine::Tweens::Scale(object(), scale, half).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}
