#pragma once
// Ease: the named easing curves of Robert Penner's equations. Every curve maps progress 0..1 to
// eased progress with Evaluate(ease, 0) == 0 and Evaluate(ease, 1) == 1 exactly; Back and Elastic
// overshoot in between. Tweens use OutQuad unless told otherwise.

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

// Overshoot of the Back curves (about 10 % for OutBack); InOutBack uses it times 1.525.
constexpr float BACK_OVERSHOOT = 1.70158f;
// Period of the Elastic curves as a fraction of the duration (InOutElastic uses 1.5 times it).
constexpr float ELASTIC_PERIOD = 0.3f;

// Eased progress for progress `t` (clamped to 0..1).
float Evaluate(Ease ease, float t);
// The curve's name as written in the enumeration ("OutBack").
const char* EaseName(Ease ease);

}  // namespace engine
