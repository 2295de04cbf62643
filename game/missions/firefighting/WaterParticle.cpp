#include "game/missions/firefighting/WaterParticle.h"

#include "engine/core/Object.h"
#include "game/core/PrefabInstancePool.h"
#include "game/missions/firefighting/WaterController.h"

namespace {
// Frame times are whole microseconds, so their sum may miss the exact duration by a few
// microseconds: a millisecond's grace, far below a frame.
constexpr float LIFETIME_TOLERANCE = 1e-3f;
}  // namespace

void WaterParticle::Update(float dt) {
    _currentLifetime += dt;
    if (_currentLifetime + LIFETIME_TOLERANCE < lifetime) return;
    _currentLifetime = 0;
    engine::Vec3 at = transform().position();
    object()->SetActive(false);
    if (WaterController* c = controller.Get()) c->OnParticleLanded({at.x, at.y});
    if (auto* p = pool.Get()) p->Return(object());
}
