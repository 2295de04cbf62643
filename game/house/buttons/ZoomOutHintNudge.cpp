/*
 * Starts an endless up-and-down tween of 0.18 units, 0.45 s each way, killing the previous one
 * first because it never ends by itself.
 */
#include "game/house/buttons/ZoomOutHintNudge.h"

#include "engine/tween/Tweens.h"

void ZoomOutHintNudge::OnEnable() {
    engine::Tweens::Kill(object());
    engine::Vec3 p = transform().localPosition();
    engine::Tweens::LocalMoveY(object(), p.y + 0.18f, 0.45f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}
