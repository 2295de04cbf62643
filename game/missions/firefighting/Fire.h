#pragma once
// Fire: one fire at a mission location. Its strength runs from 1 (burning fully) down to 0
// (out); every water drop that lands in its area lowers it by `damagePerHit` and puffs steam.
// The flame layers flicker and sway every frame and shrink with the strength; smoke and embers
// rise while it burns. At 0 it goes out: the flames sink away, the smoke stops, a last puff of
// steam rises with a hiss, and `onExtinguished` is raised (once).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/audio/AudioLibrary.h"

namespace engine {
class AudioClip;
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Fire : public engine::Component {
public:
    // Seconds the flames take to sink away when the fire goes out.
    static constexpr float GO_OUT_DURATION = 0.5f;
    // Steam puffs per drop that hits, and in the last puff.
    static constexpr int STEAM_PER_HIT = 1;
    static constexpr int LAST_PUFF = 14;
    // Share of the flames' size left at the lowest strength before they go out.
    static constexpr float MIN_FLAME_SIZE = 0.3f;

    // Strength lost per drop that lands in the area (0..1).
    float damagePerHit = 0.1f;
    // The area where drops count: a box of `areaSize` round the object's position + `areaOffset`.
    engine::Vec2 areaSize{2.0f, 2.0f};
    engine::Vec2 areaOffset{0, 0.6f};

    // The flame pictures, back to front; they flicker and sway, each in its own rhythm.
    std::vector<engine::Ref<engine::Object>> flames;
    // Scaled as a whole by the strength; hidden when the fire is out.
    engine::Ref<engine::Object> flamesRoot;
    // The warm light on the ground; fades with the strength.
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Ref<engine::ParticleSystem> embers;
    engine::Ref<engine::ParticleSystem> smoke;
    // Emitted by the hits and in the last puff.
    engine::Ref<engine::ParticleSystem> steam;
    // Played as the fire goes out.
    std::shared_ptr<engine::AudioClip> hissClip;
    float hissVolume = AudioLibrary::PLAYBACK_VOLUME;

    // Raised once, when the strength reaches 0.
    engine::Signal<Fire*> onExtinguished;

    float strength() const { return _strength; }
    bool burning() const { return _strength > 0; }
    // True when `point` (world) lies in the fire's area.
    bool Contains(engine::Vec2 point) const;
    // A drop landed at `point`: when it is in the area of a burning fire, lowers the strength and
    // puffs steam; true then.
    bool Hit(engine::Vec2 point);
    // Lowers the strength by `amount`; at 0 the fire goes out.
    void Douse(float amount);
    // The fire flares up: the flames leap and embers burst (the caller plays FireBurningStart,
    // once for fires that flare up together).
    void FlareUp();

    void Start() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "Fire"; }

private:
    void GoOut();
    void ApplyFlames(float time);

    struct Layer {
        engine::Vec3 scale;
        float phase;
    };
    std::vector<Layer> _layers;
    float _strength = 1.0f;
    // What the flames show: follows the strength smoothly.
    float _shown = 1.0f;
    float _flare = 0;
    float _time = 0;
    float _glowAlpha = 1.0f;
    float _smokeRate = 0;
    float _emberRate = 0;
    int _hits = 0;
};
