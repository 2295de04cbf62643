/*
 * Copies particle settings from layout JSON onto a ParticleSystem. ApplyParticlePreset loads the
 * preset file, picks one preset by name and passes its node to ApplyParticleFields, which scenes
 * can also call with a node of their own. Fields that the node doesn't name are left as they are,
 * so calls can be layered: preset first, then the scene's changes, with the later call winning.
 */
#include "content/layout/ParticlePresets.h"

#include <vector>

#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {
constexpr const char* PRESETS = "ParticlePresets";

// A [low, high] pair of field `key`, times `factor`, where `p` names it.
void Range(const LayoutNode& p, const char* key, float factor, float& low, float& high) {
    // Without the key both bounds keep what an earlier preset or the system itself gave them.
    if (!p.Has(key)) return;
    const engine::Vec2 v = p.Vec2(key, {});
    low = v.x * factor;
    high = v.y * factor;
}
}  // namespace

void ApplyParticlePreset(engine::ParticleSystem& ps, const std::string& name, ParticleScale scale) {
    // The file is read and parsed again on every call; nothing is kept between calls.
    const SceneLayout file = SceneLayout::Load(PRESETS);
    const LayoutNode p = file.Root().Child(name.c_str());
    // A preset file that failed to load also ends here, since its root has no children; this line
    // then follows the one Load has logged.
    if (!p.IsObject()) {
        engine::Log::Error("[ApplyParticlePreset] {0}: no preset '{1}'", file.file(), name);
        return;
    }
    ApplyParticleFields(ps, p, scale);
}

// A node without a value changes nothing, because Has is false for every field.
void ApplyParticleFields(engine::ParticleSystem& ps, const LayoutNode& p, ParticleScale scale) {
    // With lengths 100 and sizes 0.5, a speed of [1, 2] becomes [100, 200] and a size of [0.2,
    // 0.4] becomes [10, 20].
    const float k = scale.lengths, s = scale.lengths * scale.sizes;
    if (p.Has("art")) ps.sprite = engine::Sprite::FromPath(p.String("art", ""));
    if (p.Has("local")) ps.simulationSpace = p.Bool("local", false) ? engine::SimulationSpace::Local : engine::SimulationSpace::World;
    if (p.Has("playOnAwake")) ps.playOnAwake = p.Bool("playOnAwake", true);
    if (p.Has("loop")) ps.loop = p.Bool("loop", true);
    if (p.Has("duration")) ps.duration = p.Float("duration", ps.duration);
    if (p.Has("maxParticles")) ps.maxParticles = p.Int("maxParticles", ps.maxParticles);
    if (p.Has("square")) ps.shape = p.Bool("square", false) ? engine::ParticleShape::Square : engine::ParticleShape::Circle;
    if (p.Has("rate")) ps.rateOverTime = p.Float("rate", 0);
    if (p.Has("bursts")) {
        // A list that is named replaces the earlier bursts instead of adding to them, so an empty
        // list removes them all.
        ps.bursts.clear();
        for (const LayoutNode& burst : p.List("bursts")) ps.bursts.push_back({burst.Float("time", 0), burst.Int("count", 10)});
    }
    if (p.Has("radius")) ps.shapeRadius = p.Float("radius", 0) * k;
    if (p.Has("direction")) ps.direction = p.Float("direction", 90);
    if (p.Has("spread")) ps.spread = p.Float("spread", 30);
    Range(p, "speed", k, ps.startSpeedMin, ps.startSpeedMax);
    Range(p, "lifetime", 1, ps.startLifetimeMin, ps.startLifetimeMax);
    Range(p, "size", s, ps.startSizeMin, ps.startSizeMax);
    Range(p, "rotation", 1, ps.startRotationMin, ps.startRotationMax);
    if (p.Has("spin")) {
        // One number gives a range around zero: a spin of 90 lets particles turn at -90 to 90.
        ps.angularVelocityMin = -p.Float("spin", 0);
        ps.angularVelocityMax = p.Float("spin", 0);
    }
    if (p.Has("gravity")) ps.gravity = p.Vec2("gravity", {}) * k;
    if (p.Has("drag")) ps.drag = p.Float("drag", 0);
    if (p.Has("endSize")) ps.endSizeFactor = p.Float("endSize", 1);
    if (p.Has("endAlpha")) ps.endTint = engine::Color{1, 1, 1, p.Float("endAlpha", 1)};
    if (p.Has("colours")) {
        ps.startColors.clear();
        const std::vector<std::string> texts = p.Strings("colours");
        for (size_t i = 0; i < texts.size(); ++i) {
            engine::Color c = engine::Color::White();
            // A text that is no colour is logged and left out; the remaining colours still apply.
            if (engine::Color::TryParseHtml(texts[i], c)) ps.startColors.push_back(c);
            else engine::Log::Error("[SceneLayout] {0}: {1}.colours[{2}]: expected a colour", p.file(), p.path(), static_cast<int>(i));
        }
    }
}

}  // namespace content
