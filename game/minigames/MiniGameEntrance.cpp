/*
 * Repeats a gleam animation for as long as its routine runs and plays the same animation at once
 * on a touch, together with a squash. Both ways go through TwinkleOnce, which kills the twinkle in
 * progress first, so two of them do not drive the gleam together. A touch does not restart the
 * routine's wait.
 */
#include "game/minigames/MiniGameEntrance.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void MiniGameEntrance::OnEnable() {
    if (engine::Object* g = gleam.Get()) g->transform.SetLocalScale({0, 0, 1});
    StartRoutine(Twinkle());
}

engine::Routine MiniGameEntrance::Twinkle() {
    for (;;) {
        // Waiting comes first, so the gleam stays at scale 0 for one whole period after enabling.
        co_await engine::WaitSeconds(gleamPeriod);
        TwinkleOnce();
    }
}

void MiniGameEntrance::TwinkleOnce() {
    engine::Object* g = gleam.Get();
    if (!g) return;
    _twinkle.Kill();
    // A killed twinkle can leave the gleam half grown and turned, so each one starts from scale 0
    // and angle 0.
    g->transform.SetLocalScale({0, 0, 1});
    g->transform.SetLocalEulerAngles({0, 0, 0});
    engine::Sequence s = engine::Tweens::CreateSequence();
    s.Append(engine::Tweens::Scale(g, engine::Vec3{1, 1, 1}, twinkleDuration * 0.4f).SetEase(engine::Ease::OutBack));
    s.Join(engine::Tweens::RotateZ(g, 90, twinkleDuration).SetEase(engine::Ease::Linear));
    s.Append(engine::Tweens::Scale(g, engine::Vec3{0, 0, 1}, twinkleDuration * 0.6f).SetEase(engine::Ease::InQuad));
    _twinkle = s;
}

void MiniGameEntrance::Play() {
    ++_touches;
    // The earlier punch is finished first, so that quick touches do not start from a half-squashed
    // scale.
    _squash.Kill(true);
    _squash = engine::Tweens::PunchScale(object(), {squash, -squash, 0}, squashDuration, 8, 0.6f);
    TwinkleOnce();
}

std::string MiniGameEntrance::DebugText() const { return "touches=" + std::to_string(_touches); }
