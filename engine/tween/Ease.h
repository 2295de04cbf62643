#pragma once
// Ease: the named easing curves of Robert Penner's equations. Every curve maps progress 0..1 to
// eased progress with Evaluate(ease, 0) == 0 and Evaluate(ease, 1) == 1 exactly; Back and Elastic
// overshoot in between. Tweens use OutQuad unless told otherwise.

#include <cstdint>

#include "engine/core/EnumTable.h"

namespace engine {

#define EASE_VALUES(X) \
    X(Linear, 0) \
    X(InSine, 1) X(OutSine, 2) X(InOutSine, 3) \
    X(InQuad, 4) X(OutQuad, 5) X(InOutQuad, 6) \
    X(InCubic, 7) X(OutCubic, 8) X(InOutCubic, 9) \
    X(InQuart, 10) X(OutQuart, 11) X(InOutQuart, 12) \
    X(InQuint, 13) X(OutQuint, 14) X(InOutQuint, 15) \
    X(InExpo, 16) X(OutExpo, 17) X(InOutExpo, 18) \
    X(InCirc, 19) X(OutCirc, 20) X(InOutCirc, 21) \
    X(InBack, 22) X(OutBack, 23) X(InOutBack, 24) \
    X(InElastic, 25) X(OutElastic, 26) X(InOutElastic, 27) \
    X(InBounce, 28) X(OutBounce, 29) X(InOutBounce, 30)
// Count follows the curves: the number of them.
enum class Ease : int32_t { EASE_VALUES(RH_ENUM_VALUE) Count };
RH_ENUM_FUNCTIONS(Ease)

// Overshoot of the Back curves (about 10 % for OutBack); InOutBack uses it times 1.525.
constexpr float BACK_OVERSHOOT = 1.70158f;
// Period of the Elastic curves as a fraction of the duration (InOutElastic uses 1.5 times it).
constexpr float ELASTIC_PERIOD = 0.3f;

// Eased progress for progress `t` (clamped to 0..1).
float Evaluate(Ease ease, float t);
// The curve's name as written in the enumeration ("OutBack"); "Unknown" for Count or a number
// that names no curve.
const char* EaseName(Ease ease);

}  // namespace engine
