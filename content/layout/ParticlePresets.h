#pragma once
// Particle presets: the set-ups of the game's particle effects, by name, in
// data/scenes/ParticlePresets.json. A preset sets the fields it names on a ParticleSystem; a
// builder then sets what its own layout says (a picture, a sorting order). Lengths (speeds,
// sizes, the emission radius, gravity) are multiplied by `lengths`, sizes also by `sizes`.
// Fields: "art", "local", "playOnAwake", "loop", "duration", "maxParticles", "square", "rate",
// "bursts" [{time, count}], "radius", "direction", "spread", [low, high] "speed", "lifetime",
// "size" and "rotation", "spin" (both ways), "gravity", "drag", "endSize", "endAlpha", "colours".

#include <string>

namespace engine {
class ParticleSystem;
}

namespace content {

class LayoutNode;

struct ParticleScale {
    float lengths = 1;
    float sizes = 1;
};

// Sets the fields of preset `name` on `ps`; an unknown preset is reported and changes nothing.
void ApplyParticlePreset(engine::ParticleSystem& ps, const std::string& name, ParticleScale scale = {});
// Sets the fields that `fields` names, read as a preset's: a scene's own changes to a preset.
void ApplyParticleFields(engine::ParticleSystem& ps, const LayoutNode& fields, ParticleScale scale = {});

}  // namespace content
