/*
 * Computes eased progress from closed formulas, with no stored state. Evaluate settles both ends
 * first and then picks a formula for the open interval between them. Apart from Linear, an Out
 * curve is its In curve reversed in time and value, and an InOut curve joins a half-size In to a
 * half-size Out at 0.5, with larger constants for Back and Elastic.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

// Four parabolas of one steepness that meet at 1. Since n is d squared, the first reaches 1 at t =
// 1/d; the second bottoms out at 0.75 and is back at 1 after 0.5/d, as 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // A quarter period of shift puts the sine at -1 when q is 0, so the curve arrives at exactly
    // 1.
    const float s = period / 4;
    const float q = t - 1;
    return -(std::exp2(10 * q) * std::sin((q - s) * TWO_PI / period));
}

float OutElastic(float t, float period) {
    const float s = period / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * TWO_PI / period) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also maps NaN to the start
    // Some formulas miss their ends slightly: OutExpo would stop near 0.999 and OutElastic near
    // 1.0005. Returning here makes the end exact and keeps the square roots below from going
    // negative.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: {
            // Half of InQuad at double speed: 0.25 gives 0.125, and the other branch mirrors it
            // with 0.875 at 0.75.
            if (t < 0.5f) return 2 * t * t;
            const float q = t - 1;
            return 1 - 2 * q * q;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float q = t - 1;
            return q * q * q + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float q = t - 1;
            return 1 + 4 * q * q * q;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float q = t - 1;
            // An even power drops the sign of the negative q, so it is subtracted; the odd powers
            // keep the sign and are added.
            return 1 - q * q * q * q;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float q = t - 1;
            return 1 - 8 * q * q * q * q;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float q = t - 1;
            return q * q * q * q * q + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float q = t - 1;
            return 1 + 16 * q * q * q * q * q;
        }
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
            return 0.5f * (2 - std::exp2(-20 * t + 10));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            const float q = t - 1;
            return std::sqrt(1 - q * q);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            const float q = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - q * q) + 1);
        }
        case Ease::InBack: {
            constexpr float s = BACK_OVERSHOOT;
            // Negative until t passes s / (s + 1), about 0.63, which is the pull back before the
            // move.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            constexpr float s = BACK_OVERSHOOT;
            const float q = t - 1;
            return q * q * ((s + 1) * q + s) + 1;
        }
        case Ease::InOutBack: {
            // Halving the curve would halve its overshoot; the larger s, about 2.59, keeps it near
            // 10 % at both ends.
            constexpr float s = BACK_OVERSHOOT * 1.525f;
            const float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            const float q = u - 2;
            return 0.5f * (q * q * ((s + 1) * q + s) + 2);
        }
        case Ease::InElastic: return InElastic(t, ELASTIC_PERIOD);
        case Ease::OutElastic: return OutElastic(t, ELASTIC_PERIOD);
        case Ease::InOutElastic: {
            constexpr float p = ELASTIC_PERIOD * 1.5f;
            constexpr float s = p / 4;
            // q runs from -1 to 1, and both branches give 0.5 at q = 0.
            const float q = 2 * t - 1;
            if (q < 0) return -0.5f * std::exp2(10 * q) * std::sin((q - s) * TWO_PI / p);
            return 0.5f * std::exp2(-10 * q) * std::sin((q - s) * TWO_PI / p) + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Count: break;
    }
    // Reached for Count or a number outside the enumeration, which then plays as Linear.
    return t;
}

RH_ENUM_DEFINE(Ease, EASE_VALUES)

const char* EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    const auto& entries = EnumInfoOf(ease).entries;
    // The curve's number serves as the index, so EASE_VALUES has to stay in order from 0 without
    // gaps.
    return i >= 0 && i < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(i)].name : "Unknown";
}

}  // namespace engine
