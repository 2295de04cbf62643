#pragma once
// PresetTweenAnimation: named tween animations set up with the scene and played by name, such as
// a cell's "scale_up" when it is highlighted and its "bounce" when a collection is celebrated.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

class PresetTweenAnimation : public engine::Component {
public:
    enum class Kind {
        ScaleTo,     // the object's uniform scale to `value`
        PunchScale,  // a springy punch of `value` on the scale, ending where it started
    };
    struct Preset {
        std::string id;
        Kind kind = Kind::ScaleTo;
        float value = 1;       // end scale, or the punch's strength
        float duration = 0.5f; // seconds
        engine::Ease ease = engine::Ease::OutQuad;
        int vibrato = 10;      // punch oscillations per second of duration
        float elasticity = 1;  // punch swing 0..1
    };

    std::vector<Preset> presets;

    // Plays the preset `id` on this object, stopping a preset still running; false (with a
    // warning) when there is no such preset.
    bool Play(const std::string& id);
    // The preset played last ("" before the first).
    const std::string& lastPlayed() const { return _lastPlayed; }

    const char* TypeName() const override { return "PresetTweenAnimation"; }
    std::string DebugText() const override;

private:
    std::string _lastPlayed;
};
