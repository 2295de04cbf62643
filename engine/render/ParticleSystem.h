#pragma once
// ParticleSystem: simple particles for confetti, sparkles and water spray. Particles are emitted
// at a rate and in bursts from a circle around the object, fly with a start speed within a cone,
// fall with gravity, turn, and change size and colour over their life. Each particle is the
// sprite (tinted) or, without one, a round dot or a square chip.

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleShape { Circle, Square };
// World: particles stay where they were emitted when the emitter moves. Local: they move with the
// emitter (and its scale applies); use it for particles inside a canvas.
enum class SimulationSpace { World, Local };

class ParticleSystem : public Renderer {
public:
    // One burst: `count` particles at `time` seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 10;
    };

    // --- cycle
    float duration = 2;       // seconds of one cycle
    bool loop = true;         // start a new cycle when one ends
    bool playOnAwake = true;  // play when first enabled
    // --- emission
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 500;
    // --- start values (uniform between min and max)
    float startLifetimeMin = 1, startLifetimeMax = 1;  // seconds
    float startSpeedMin = 2, startSpeedMax = 3;        // world units per second
    float startSizeMin = 0.2f, startSizeMax = 0.2f;    // world units
    float startRotationMin = 0, startRotationMax = 0;  // degrees
    float angularVelocityMin = 0, angularVelocityMax = 0;  // degrees per second
    // Start colours: one is picked at random per particle (white when empty).
    std::vector<Color> startColors;
    // --- shape
    float shapeRadius = 0;  // particles start within this circle (world units)
    float direction = 90;   // centre of the emission cone, degrees (90 is up)
    float spread = 30;      // full opening angle of the cone, degrees
    // --- over life
    Vec2 gravity{0, 0};        // world units per second squared
    float drag = 0;            // share of speed lost per second
    float endSizeFactor = 1;   // size at the end of life relative to the start
    Color endTint = Color::White();  // colour multiplier at the end of life (alpha 0 fades out)
    // --- look
    Sprite sprite;
    ParticleShape shape = ParticleShape::Circle;
    SimulationSpace simulationSpace = SimulationSpace::World;

    void Play();
    // Stops emitting; particles alive finish their life unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits `count` particles at once.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seeds the system's own generator (tests).
    void SetSeed(uint64_t seed) { _random.Seed(seed); }

    void OnEnable() override;
    void Update(float dt) override;
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, angularVelocity;
        Color color;
    };
    void Spawn();
    std::vector<Particle> _particles;
    Random _random = Random::CreateFromClock();
    bool _playing = false;
    bool _started = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
};

}  // namespace engine
