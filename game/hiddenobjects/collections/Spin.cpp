/*
 * Starts an endless, even turn on enable and kills it on disable; secondsPerTurn is read on enable
 * only.
 */
#include "game/hiddenobjects/collections/Spin.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void Spin::OnEnable() {
    engine::Tweens::RotateZ(object(), -360.0f, secondsPerTurn).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
}

void Spin::OnDisable() { engine::Tweens::Kill(object()); }
