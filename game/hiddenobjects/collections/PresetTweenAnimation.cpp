/*
 * Plays the first preset whose id matches, in place of the tween the object is running; an unknown
 * id leaves running tweens and the last played id untouched.
 */
#include "game/hiddenobjects/collections/PresetTweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

bool PresetTweenAnimation::Play(const std::string& id) {
    for (const Preset& p : presets) {
        if (p.id != id) continue;
        engine::Tweens::Kill(object(), true);
        // Read only after the stop above, because a punch is sized by it: value 0.2 at scale 0.5
        // punches x and y by 0.1.
        float current = transform().localScale().x;
        if (p.kind == Kind::ScaleTo)
            engine::Tweens::Scale(object(), p.value, p.duration).SetEase(p.ease);
        else
            engine::Tweens::PunchScale(object(), {p.value * current, p.value * current, 0}, p.duration, p.vibrato, p.elasticity);
        _lastPlayed = id;
        return true;
    }
    engine::Log::Warning("[PresetTweenAnimation::Play] No preset '{0}' on {1}", id, object()->Path());
    return false;
}

std::string PresetTweenAnimation::DebugText() const { return _lastPlayed.empty() ? "" : "played=" + _lastPlayed; }
