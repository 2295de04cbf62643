/*
 * Runs one endless tween there and back; a full breath takes two periods, 1.8 by default.
 */
#include "game/frontend/Breathe.h"

#include "engine/tween/Tweens.h"

void Breathe::Start() {
    engine::Tweens::Scale(object(), scale, period).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}
