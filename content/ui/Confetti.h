#pragma once
// Confetti over a canvas, from a layout object (data/scenes/FinishedMission.json's "confetti"
// describes its fields): "colours" the pieces are tinted with, a "rain" from the top and a
// "cannon" from the corners, each a list of "emitters" (name, anchor, place, picture, and an own
// rate or direction); their settings are the presets "confettiRain" and "confettiCannon".

namespace engine {
class Object;
}

namespace content {

class LayoutNode;

// Particles live in units of 100 canvas units under a canvas; the layouts speak canvas units.
constexpr float CANVAS_UNITS_PER_PARTICLE_UNIT = 100;

// Adds the emitters of `look` as children of `confetti` (an interface object stretched over the
// screen); they play when it is activated.
void BuildConfetti(engine::Object* confetti, const LayoutNode& look);

}  // namespace content
