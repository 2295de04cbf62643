/*
 * Sends drops from the pool to the finger's point: Update times them, Spawn prepares and launches
 * one, and OnParticleLanded, called by the drop, closes its flight and passes the point on. WarmUp
 * belongs before the first spray, so that Spawn finds drops ready.
 */
#include "game/missions/firefighting/WaterController.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefabInstancePool.h"
#include "game/missions/firefighting/WaterParticle.h"
#include "game/ui/TouchFollower.h"

using Quillmoss::Shared::Pool::PrefabInstancePool;

void WaterController::WarmUp() {
    PrefabInstancePool* p = pool.Get();
    if (!p || emissionRate <= 0) return;
    // One drop a frame at most, and a few more than a full flight holds.
    size_t needed = static_cast<size_t>(std::ceil(duration * emissionRate)) + 2;
    // The drops are held here until enough are out; returning each at once would let Get hand out
    // the same one again. At 30 a second over 0.5 seconds, needed is 15 + 2 = 17.
    std::vector<engine::Object*> made;
    while (p->PooledCount() + made.size() < needed) {
        engine::Object* drop = p->Get();
        if (!drop) return;
        made.push_back(drop);
    }
    for (engine::Object* drop : made) p->Return(drop);
}

void WaterController::Update(float dt) {
    // The first drop leaves at once, in the first frame it runs: like every later one, it is
    // sent out in an update and flies from the next frame on.
    if (!_spawnedFirst) {
        _spawnedFirst = true;
        Spawn();
        return;
    }
    _currentDelay += dt;
    // A single check and no loop: however long the frame, at most one drop leaves.
    if (emissionRate > 0 && _currentDelay > 1.0f / emissionRate) {
        Spawn();
        _currentDelay = 0;
    }
}

void WaterController::Spawn() {
    PrefabInstancePool* p = pool.Get();
    engine::Object* from = spawnPoint.Get();
    TouchFollower* target = targetFollower.Get();
    if (!p || !from || !target) return;
    engine::Object* drop = p->Get();
    if (!drop) return;
    auto* particle = drop->GetComponent<WaterParticle>();
    if (!particle) {
        engine::Log::Error("[WaterController::Spawn] The drop '{0}' has no WaterParticle", drop->name);
        p->Return(drop);
        return;
    }
    particle->pool = p;
    particle->controller = this;
    particle->lifetime = duration;
    drop->SetParent(from);
    drop->transform.SetLocalPosition({0, 0, 0});
    drop->transform.SetLocalScale({1, 1, 1});
    // Read once at launch, so moving the finger later does not bend the path of a drop already
    // under way.
    engine::Vec2 point = target->position;
    engine::Log::Info("[WaterController::Spawn] point: {0}", point.x);
    // A reused drop may still carry the tweens of its last flight, which would pull against the
    // new ones.
    engine::Tweens::Kill(drop);
    engine::Tweens::MoveX(drop, point.x, duration).SetEase(engine::Ease::InCubic);
    engine::Tweens::MoveY(drop, point.y, duration).SetEase(engine::Ease::InBack);
    drop->SetActive(true);
    ++_liveParticles;
}

void WaterController::OnParticleLanded(engine::Vec2 point) {
    // Counted down before the signal, so that listeners read the new number.
    if (_liveParticles > 0) --_liveParticles;
    onParticleLanded.Raise(point);
}

std::string WaterController::DebugText() const {
    return fmt::format("spraying={} rate={} duration={} live={}", isActiveAndEnabled() ? "True" : "False", emissionRate, duration, _liveParticles);
}
