#include "game/house/ambient/CloudMover.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void CloudMover::StartPass() {
    engine::Random& random = engine::Random::Shared();
    float x = random.Range(start.centre.x - start.size.x * 0.5f, start.centre.x + start.size.x * 0.5f);
    float y = random.Range(start.centre.y - start.size.y * 0.5f, start.centre.y + start.size.y * 0.5f);
    transform().SetLocalPosition({x, y, 0});
    float seconds = static_cast<float>(random.Range(PASS_SECONDS_MIN, PASS_SECONDS_MAX));
    engine::Tweens::LocalMoveX(object(), x + PASS_DISTANCE, seconds).SetEase(engine::Ease::Linear).OnComplete([this] { StartPass(); });
}
