#pragma once
// AlertLight: the beacon of an alarm point. From the first frame its object is on, the
// sprite's opacity swings from 0 to 0.6 and back without end; the length of a swing
// (0.2 to 0.3 s) and the start delay (0 to 0.5 s) are drawn once, so neighbouring beacons
// blink out of step.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

class AlertLight : public engine::Component {
public:
    static constexpr float MAX_ALPHA = 0.6f;
    static constexpr float FADE_DURATION_MIN = 0.2f;
    static constexpr float FADE_DURATION_MAX = 0.3f;
    static constexpr float START_DELAY_MAX = 0.5f;

    // The lit beacon whose opacity blinks.
    engine::Ref<engine::SpriteRenderer> alertImage;

    void Start() override;
    const char* TypeName() const override { return "AlertLight"; }
    // "alpha=0.42 fade=0.25s delay=0.1s".
    std::string DebugText() const override;

    // The drawn length of one swing and the start delay, in seconds (0 before the first frame).
    float fadeDuration() const { return _fadeDuration; }
    float startDelay() const { return _startDelay; }

private:
    engine::Tween _blink;
    float _fadeDuration = 0;
    float _startDelay = 0;
};
