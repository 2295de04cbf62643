/*
 * Computes the position from the clock instead of adding steps, so no error builds up; the factor
 * 0.6 flattens the path, 0.7 across to 0.42 up.
 */
#include "game/core/showcase/ShowcaseOrbit.h"

#include <cmath>

#include "engine/core/Runtime.h"

void ShowcaseOrbit::Update(float) {
    float a = static_cast<float>(engine::Time::time()) * turnsPerSecond * 2 * engine::PI;
    transform().SetPosition({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius * 0.6f, 0});
}
