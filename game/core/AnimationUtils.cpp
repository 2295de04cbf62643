/*
 * Derives how long a walk takes and which way it faces from its two end positions.
 */
#include "game/core/AnimationUtils.h"

#include <cmath>

#include "engine/core/Random.h"

// `speed` divides, so it must not be zero. With variance 0.2, 10 units at speed 2 take 4 to 6
// seconds.
float AnimationUtils::GetDuration(float start, float end, float speed, float variance) {
    return std::fabs(end - start) / speed * engine::Random::Shared().Range(1 - variance, 1 + variance);
}

CharacterDirection AnimationUtils::GetDirection(float startPosition, float endPosition) {
    return startPosition > endPosition ? CharacterDirection::Left : CharacterDirection::Right;
}
