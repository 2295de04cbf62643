/*
 * Lowers the object by half of `amplitudeY`, then swings it up by the whole of it and back, so the
 * motion stays centred on the height it was placed at.
 */
#include "game/missions/scenery/WaveMover.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void WaveMover::Start() {
    engine::Vec3 local = transform().localPosition();
    local.y -= amplitudeY / 2;
    transform().SetLocalPosition(local);
    engine::Tween wave = engine::Tweens::LocalMoveY(object(), local.y + amplitudeY, duration)
                             .SetEase(engine::Ease::InOutQuad)
                             .SetLoops(-1, engine::LoopType::Yoyo);
    wave.Goto(engine::Random::Shared().Range(0.0f, 1.0f), true);
}
