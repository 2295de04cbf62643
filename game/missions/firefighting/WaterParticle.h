#pragma once
// WaterParticle: one drop of a water spray. It measures its own life by adding the frame time;
// when that reaches `lifetime` it hides itself and goes back to its pool. Its flight is the
// WaterController's tweens; where it ends is where the water lands.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillmoss::Shared::Pool {
class PrefabInstancePool;
}
class WaterController;

class WaterParticle : public engine::Component {
public:
    // Seconds from the spawn to the return to the pool.
    float lifetime = 1.0f;
    // The pool it returns to.
    engine::Ref<Quillmoss::Shared::Pool::PrefabInstancePool> pool;
    // The spray that sent it out; told where the drop landed.
    engine::Ref<WaterController> controller;

    float currentLifetime() const { return _currentLifetime; }

    void Update(float dt) override;
    const char* TypeName() const override { return "WaterParticle"; }

private:
    float _currentLifetime = 0;
};
