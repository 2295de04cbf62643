/*
 * Turns one draw from the shared generator into a boolean: 0 is true, anything else false.
 */
#include "game/core/RandomUtils.h"

#include "engine/core/Random.h"

bool RandomUtils::TrueOrFalse() { return engine::Random::Shared().Range(0, 2) == 0; }
