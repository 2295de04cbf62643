#include "content/ui/Confetti.h"

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

std::vector<engine::Color> Colours(const LayoutNode& node) {
    std::vector<engine::Color> colours;
    const std::vector<std::string> texts = node.Strings("colours");
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::Color c = engine::Color::White();
        if (engine::Color::TryParseHtml(texts[i], c)) colours.push_back(c);
        else engine::Log::Error("[SceneLayout] {0}: {1}.colours[{2}]: expected a colour", node.file(), node.path(), static_cast<int>(i));
    }
    return colours;
}

// A confetti emitter of `kind` ("rain" or "cannon" settings) at the place of `emitter`, with the
// emitter's own picture; every length of the layout is in canvas units.
void Emitter(engine::Object* parent, const LayoutNode& emitter, const LayoutNode& kind, const std::vector<engine::Color>& colours) {
    constexpr float K = 1 / CANVAS_UNITS_PER_PARTICLE_UNIT;
    engine::Object* o = UiRect(parent, emitter.RequiredString("name", "Confetti"), emitter.Vec2("anchor", {0.5f, 0.5f}), {0.5f, 0.5f},
                               emitter.Vec2("at", {0, 0}), {0, 0});
    o->transform.SetLocalScale({CANVAS_UNITS_PER_PARTICLE_UNIT, CANVAS_UNITS_PER_PARTICLE_UNIT, 1});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->simulationSpace = engine::SimulationSpace::Local;
    ps->sprite = engine::Sprite::FromPath(emitter.RequiredString("picture", ""));
    ps->startColors = colours;
    ps->loop = kind.Bool("loop", true);
    ps->duration = kind.Float("duration", ps->duration);
    ps->rateOverTime = emitter.Float("rate", kind.Float("rate", 0));
    for (const LayoutNode& burst : kind.List("bursts")) ps->bursts.push_back({burst.Float("time", 0), burst.Int("count", 10)});
    ps->shapeRadius = kind.Float("radius", 0) * K;
    ps->direction = emitter.Float("direction", kind.Float("direction", -90));
    ps->spread = kind.Float("spread", 30);
    engine::Vec2 speed = kind.Vec2("speed", {100, 200}) * K;
    ps->startSpeedMin = speed.x;
    ps->startSpeedMax = speed.y;
    engine::Vec2 lifetime = kind.Vec2("lifetime", {3, 4});
    ps->startLifetimeMin = lifetime.x;
    ps->startLifetimeMax = lifetime.y;
    engine::Vec2 size = kind.Vec2("size", {24, 36}) * K;
    ps->startSizeMin = size.x;
    ps->startSizeMax = size.y;
    ps->startRotationMax = 360;
    float spin = kind.Float("spin", 360);
    ps->angularVelocityMin = -spin;
    ps->angularVelocityMax = spin;
    ps->gravity = {0, -kind.Float("gravity", 0) * K};
    ps->drag = kind.Float("drag", 0);
    ps->endTint = engine::Color::White().WithAlpha(kind.Float("endAlpha", 1));
    ps->maxParticles = kind.Int("maxParticles", ps->maxParticles);
}

}  // namespace

void BuildConfetti(engine::Object* confetti, const LayoutNode& look) {
    std::vector<engine::Color> colours = Colours(look);
    const LayoutNode rain = look.Child("rain");
    for (const LayoutNode& emitter : rain.List("emitters")) Emitter(confetti, emitter, rain, colours);
    const LayoutNode cannon = look.Child("cannon");
    for (const LayoutNode& emitter : cannon.List("emitters")) Emitter(confetti, emitter, cannon, colours);
}

}  // namespace content
