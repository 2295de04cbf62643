/*
 * Works out the scale from the time since the last enable, so each showing runs the same curve
 * from its start.
 */
#include "game/missions/end/CelebrationMotion.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

float CelebrationMotion::ScaleAt(float seconds) const {
    float t = seconds - delay;
    if (t < 0) return 0;
    if (t < popDuration) return engine::Evaluate(engine::Ease::OutBack, t / popDuration);
    if (pulseAmount <= 0 || pulsePeriod <= 0) return 1;
    // The sine starts at 0 as the pop ends, so the size goes on from 1 without a jump; a
    // pulseAmount of 0.1 swings it between 0.9 and 1.1.
    return 1 + pulseAmount * std::sin(2 * engine::PI * (t - popDuration) / pulsePeriod);
}

void CelebrationMotion::OnEnable() {
    // Read once only: Apply overwrites the local scale, so a later enable would take a scaled size
    // for the resting one.
    if (!_rested) {
        _restScale = transform().localScale();
        _rested = true;
    }
    _elapsed = 0;
    Apply();
}

void CelebrationMotion::Update(float dt) {
    _elapsed += dt;
    Apply();
    if (spinSpeed != 0) {
        engine::Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({e.x, e.y, std::fmod(e.z + spinSpeed * dt, 360.0f)});
    }
}

void CelebrationMotion::Apply() { transform().SetLocalScale(_restScale * ScaleAt(_elapsed)); }
