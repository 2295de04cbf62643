#pragma once
// AnimationUtils: the movement rules of characters walking along the floors: how long a move
// takes and which way the character faces.

#include "game/core/CharacterDirection.h"

class AnimationUtils {
public:
    // |end - start| / speed, times a factor drawn uniformly from [1 - variance, 1 + variance]
    // with the shared generator. Positions in world units, speed in units per second.
    static float GetDuration(float start, float end, float speed, float variance);
    // Left when startPosition > endPosition, otherwise Right.
    static CharacterDirection GetDirection(float startPosition, float endPosition);
};
