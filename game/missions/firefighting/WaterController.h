#pragma once
// WaterController: a spray of water drops from `spawnPoint` to the point under the finger.
// While enabled it sends out `emissionRate` drops a second (one at once when it first runs);
// each flies to the finger's world point of its spawn over `duration` seconds (x with an
// in-cubic ease, y with an in-back ease, so the jet arcs) and lives exactly that long. Drops
// come from `pool` and go back to it: once the pool is warmed up nothing is made during play.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Object;
}
namespace Quillmoss::Shared::Pool {
class PrefabInstancePool;
}
class TouchFollower;

class WaterController : public engine::Component {
public:
    // Drops per second (the hose's, unless a layout says otherwise).
    float emissionRate = 30.0f;
    // Seconds of a drop's flight and life.
    float duration = 0.5f;
    // The world point under the finger.
    engine::Ref<TouchFollower> targetFollower;
    // Where the drops start (the hose's nozzle); they fly as its children.
    engine::Ref<engine::Object> spawnPoint;
    // The drops' pool (its template carries a WaterParticle).
    engine::Ref<Quillmoss::Shared::Pool::PrefabInstancePool> pool;

    // Raised with the world point where a drop ended its flight.
    engine::Signal<engine::Vec2> onParticleLanded;

    // Fills the pool with as many drops as can fly at once, so that spraying makes none.
    void WarmUp();
    // Drops flying now.
    int liveParticles() const { return _liveParticles; }
    // Called by a drop at the end of its life, where it is.
    void OnParticleLanded(engine::Vec2 point);

    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "WaterController"; }

private:
    void Spawn();

    float _currentDelay = 0;
    bool _spawnedFirst = false;
    int _liveParticles = 0;
};
