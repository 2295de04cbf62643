#include "game/house/ambient/Bob.h"

#include "engine/tween/Tweens.h"

void Bob::Start() {
    engine::Tweens::LocalMoveY(object(), transform().localPosition().y + height, period * 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
