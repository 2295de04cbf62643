/*
 * Copies a named preset of the "ParticlePresets" layout onto a particle system. Single settings
 * are written just when the preset has them, so the system's other values survive, while bursts
 * and colours are added to the lists already there. An unknown name is logged and changes nothing.
 */
#include "content/prefabs/ParticlePresets.h"

#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {
constexpr const char* PRESETS = "ParticlePresets";
}  // namespace

void ApplyParticlePreset(engine::ParticleSystem& ps, const std::string& name, ParticleScale scale) {
    const SceneLayout file = SceneLayout::Load(PRESETS);
    const LayoutNode p = file.Root().Child(name.c_str());
    if (!p.IsObject()) {
        engine::Log::Error("[ApplyParticlePreset] {0}: no preset '{1}'", file.file(), name);
        return;
    }
    // Particle sizes take both factors, other lengths the first alone: with lengths 2 and sizes
    // 0.5, distances double and particles keep their size.
    const float k = scale.lengths, s = scale.lengths * scale.sizes;
    if (p.Has("art")) ps.sprite = engine::Sprite::FromPath(p.String("art", ""));
    if (p.Has("local")) ps.simulationSpace = p.Bool("local", false) ? engine::SimulationSpace::Local : engine::SimulationSpace::World;
    if (p.Has("playOnAwake")) ps.playOnAwake = p.Bool("playOnAwake", true);
    if (p.Has("loop")) ps.loop = p.Bool("loop", true);
    if (p.Has("rate")) ps.rateOverTime = p.Float("rate", 0);
    // Bursts are appended, so applying a preset twice to one system doubles them.
    for (const LayoutNode& burst : p.List("bursts")) ps.bursts.push_back({burst.Float("time", 0), burst.Int("count", 10)});
    if (p.Has("radius")) ps.shapeRadius = p.Float("radius", 0) * k;
    if (p.Has("direction")) ps.direction = p.Float("direction", 90);
    if (p.Has("spread")) ps.spread = p.Float("spread", 30);
    if (p.Has("speed")) {
        // Pairs are read as x = minimum and y = maximum. Speed is scaled but lifetime is not, so
        // particles fly `k` times as far in the same time.
        engine::Vec2 v = p.Vec2("speed", {});
        ps.startSpeedMin = v.x * k;
        ps.startSpeedMax = v.y * k;
    }
    if (p.Has("lifetime")) {
        engine::Vec2 v = p.Vec2("lifetime", {});
        ps.startLifetimeMin = v.x;
        ps.startLifetimeMax = v.y;
    }
    if (p.Has("size")) {
        engine::Vec2 v = p.Vec2("size", {});
        ps.startSizeMin = v.x * s;
        ps.startSizeMax = v.y * s;
    }
    if (p.Has("spin")) {
        // One number gives a range round zero: a spin of 90 turns particles at -90 to 90, in both
        // directions.
        ps.angularVelocityMin = -p.Float("spin", 0);
        ps.angularVelocityMax = p.Float("spin", 0);
    }
    if (p.Has("gravity")) ps.gravity = p.Vec2("gravity", {}) * k;
    if (p.Has("endSize")) ps.endSizeFactor = p.Float("endSize", 1);
    if (p.Has("endAlpha")) ps.endTint = engine::Color{1, 1, 1, p.Float("endAlpha", 1)};
    for (const std::string& text : p.Strings("colours")) {
        engine::Color c = engine::Color::White();
        // A colour that doesn't parse is left out without a message.
        if (engine::Color::TryParseHtml(text, c)) ps.startColors.push_back(c);
    }
}

}  // namespace content
