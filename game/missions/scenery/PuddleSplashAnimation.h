#pragma once
// PuddleSplashAnimation: the splash a wheel throws up from a puddle, played from its start each
// time the splash is shown. Its drops fly up on their own arcs and fall back, fading as they
// land; the ring on the water spreads and fades; the spray throws one burst of droplets.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class PuddleSplashAnimation : public engine::Component {
public:
    // One drop: its picture and the velocity it leaves the water with (units per second).
    struct Drop {
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Vec2 velocity;
    };
    std::vector<Drop> drops;
    // Pulls the drops down (units per second squared).
    float gravity = 14;
    // The ring on the water: it grows from `ringStartScale` to `ringEndScale` over `ringDuration`.
    engine::Ref<engine::SpriteRenderer> ring;
    float ringStartScale = 0.3f;
    float ringEndScale = 1.4f;
    float ringDuration = 0.9f;
    // Droplets thrown once per showing.
    engine::Ref<engine::ParticleSystem> spray;
    int sprayCount = 14;

    // Seconds since the splash was shown.
    float elapsed() const { return _elapsed; }

    void OnEnable() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "PuddleSplashAnimation"; }

private:
    void Pose();
    float _elapsed = 0;
};
