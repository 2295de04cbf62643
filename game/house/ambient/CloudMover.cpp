/*
 * Chains passes without an Update: each StartPass places the cloud and starts a tween whose
 * completion calls StartPass again. The draws come in a fixed order, x, y, then duration, which
 * seeded runs depend on.
 */
#include "game/house/ambient/CloudMover.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/house/ambient/AnimationSoundPair.h"
#include "engine/tween/Tweens.h"

void CloudMover::StartPass() {
    engine::Random& random = sharedRandom ? engine::Random::Shared() : ambient::Random();
    // The area is given by its centre, so a centre of 2 and a width of 10 give -3 to 7.
    float x = random.Range(start.centre.x - start.size.x * 0.5f, start.centre.x + start.size.x * 0.5f);
    float y = random.Range(start.centre.y - start.size.y * 0.5f, start.centre.y + start.size.y * 0.5f);
    transform().SetLocalPosition({x, y, 0});
    _passSeconds = random.Range(PASS_SECONDS_MIN, PASS_SECONDS_MAX);
    ++_passes;
    // The distance is fixed, so the drawn time sets the speed: 40 units in 60 s is about 0.67
    // units a second.
    engine::Tweens::LocalMoveX(object(), x + PASS_DISTANCE, static_cast<float>(_passSeconds)).SetEase(engine::Ease::Linear).OnComplete([this] { StartPass(); });
}

std::string CloudMover::DebugText() const {
    char x[32];
    std::snprintf(x, sizeof x, "%.3f", transform().localPosition().x);
    return "pass=" + std::to_string(_passes) + " seconds=" + std::to_string(_passSeconds) + " x=" + x;
}
