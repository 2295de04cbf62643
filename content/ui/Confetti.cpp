#include "content/ui/Confetti.h"

#include "content/layout/ParticlePresets.h"
#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

// A confetti emitter of preset `preset` at the place of `emitter`, with the emitter's own picture
// and, where it gives them, its own rate and direction; every length is in canvas units.
void Emitter(engine::Object* parent, const LayoutNode& emitter, const char* preset, const LayoutNode& colours) {
    constexpr float K = 1 / CANVAS_UNITS_PER_PARTICLE_UNIT;
    engine::Object* o = UiRect(parent, emitter.RequiredString("name", "Confetti"), emitter.Vec2("anchor", {0.5f, 0.5f}), {0.5f, 0.5f},
                               emitter.Vec2("at", {0, 0}), {0, 0});
    o->transform.SetLocalScale({CANVAS_UNITS_PER_PARTICLE_UNIT, CANVAS_UNITS_PER_PARTICLE_UNIT, 1});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*ps, preset, {K, 1});
    ApplyParticleFields(*ps, colours);
    ps->sprite = engine::Sprite::FromPath(emitter.RequiredString("picture", ""));
    if (emitter.Has("rate")) ps->rateOverTime = emitter.Float("rate", ps->rateOverTime);
    if (emitter.Has("direction")) ps->direction = emitter.Float("direction", ps->direction);
}

}  // namespace

void BuildConfetti(engine::Object* confetti, const LayoutNode& look) {
    for (const LayoutNode& emitter : look.Child("rain").List("emitters")) Emitter(confetti, emitter, "confettiRain", look);
    for (const LayoutNode& emitter : look.Child("cannon").List("emitters")) Emitter(confetti, emitter, "confettiCannon", look);
}

}  // namespace content
