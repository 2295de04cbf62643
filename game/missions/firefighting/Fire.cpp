/*
 * Keeps two values apart: _strength, which hits lower at once, and _shown, which Update eases
 * after it and ApplyFlames draws. A drop goes from Hit to Douse and, at 0, to GoOut, which stops
 * the particles and tells the listeners while the flames are still sinking. Start has to record
 * the resting scales, glow and particle rates first, as the later values are worked out from them.
 */
#include "game/missions/firefighting/Fire.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

namespace {
// How fast the flames follow the strength (share of the gap closed per second).
constexpr float FOLLOW_RATE = 6.0f;
// How much a flare-up adds to the flames' size, and how fast that dies down per second.
constexpr float FLARE_SIZE = 0.45f;
constexpr float FLARE_DECAY = 0.6f;
}  // namespace

void Fire::Start() {
    _layers.clear();
    for (size_t i = 0; i < flames.size(); ++i) {
        engine::Object* layer = flames[i].Get();
        // Phases of 0.4, 2.1, 3.8 and so on set the layers out of step. An empty reference still
        // gets an entry, so that _layers[i] stays matched to flames[i].
        _layers.push_back({layer ? layer->transform.localScale() : engine::Vec3{1, 1, 1}, 1.7f * static_cast<float>(i) + 0.4f});
    }
    _glowAlpha = glow ? glow->GetAlpha() : 1.0f;
    _smokeRate = smoke ? smoke->rateOverTime : 0;
    _emberRate = embers ? embers->rateOverTime : 0;
    ApplyFlames(0);
}

bool Fire::Contains(engine::Vec2 point) const {
    engine::Vec3 at = transform().position();
    engine::Vec2 centre{at.x + areaOffset.x, at.y + areaOffset.y};
    // The edges count as inside. With the default area and the object at (0, 0), the box spans x
    // from -1 to 1 and y from -0.4 to 1.6.
    return std::abs(point.x - centre.x) <= areaSize.x / 2 && std::abs(point.y - centre.y) <= areaSize.y / 2;
}

bool Fire::Hit(engine::Vec2 point) {
    if (!burning() || !Contains(point)) return false;
    ++_hits;
    if (engine::ParticleSystem* s = steam.Get()) s->Emit(STEAM_PER_HIT);
    Douse(damagePerHit);
    return true;
}

void Fire::Douse(float amount) {
    // A fire that is out leaves here, so GoOut runs once. With a damagePerHit of 0.25, the fourth
    // hit brings the strength from 1 to 0.
    if (!burning() || amount <= 0) return;
    _strength = std::max(0.0f, _strength - amount);
    if (_strength <= 0) GoOut();
}

void Fire::FlareUp() {
    if (!burning()) return;
    _flare = FLARE_SIZE;
    if (engine::ParticleSystem* e = embers.Get()) e->Emit(12);
}

void Fire::GoOut() {
    engine::Log::Info("[Fire::GoOut] The fire is out name={0} hits={1}", object()->name, _hits);
    if (engine::ParticleSystem* s = smoke.Get()) s->Stop();
    if (engine::ParticleSystem* e = embers.Get()) e->Stop();
    if (engine::ParticleSystem* s = steam.Get()) s->Emit(LAST_PUFF);
    if (hissClip)
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayClip(hissClip, hissVolume);
    onExtinguished.Raise(this);
}

void Fire::Update(float dt) {
    _time += dt;
    float target = burning() ? MIN_FLAME_SIZE + (1 - MIN_FLAME_SIZE) * _strength : 0.0f;
    // The factor is capped at 1 so that a long frame lands on the target and not beyond it. A
    // strength of 0.5 aims for 0.3 + 0.7 * 0.5 = 0.65.
    _shown += (target - _shown) * std::min(1.0f, dt * FOLLOW_RATE);
    // Gone out: the flames sink to nothing within GO_OUT_DURATION.
    if (!burning()) _shown = std::max(0.0f, _shown - dt / GO_OUT_DURATION);
    // From 0.45, falling by 0.6 a second, a flare-up lasts 0.75 seconds.
    _flare = std::max(0.0f, _flare - dt * FLARE_DECAY);
    // A weaker fire smokes and sparks less.
    if (burning()) {
        if (engine::ParticleSystem* s = smoke.Get()) s->rateOverTime = _smokeRate * (0.4f + 0.6f * _strength);
        if (engine::ParticleSystem* e = embers.Get()) e->rateOverTime = _emberRate * _strength;
    }
    ApplyFlames(_time);
}

void Fire::ApplyFlames(float time) {
    engine::Object* root = flamesRoot.Get();
    if (root) {
        bool visible = _shown > 0.01f;
        if (root->activeSelf() != visible) root->SetActive(visible);
        float size = _shown * (1 + _flare);
        root->transform.SetLocalScale({size, size, 1});
    }
    for (size_t i = 0; i < _layers.size() && i < flames.size(); ++i) {
        engine::Object* layer = flames[i].Get();
        if (!layer) continue;
        const Layer& l = _layers[i];
        float k = static_cast<float>(i);
        // Two rhythms a layer, out of step with the others: a slow breath and a quick lick, both
        // stretching the flame upwards. The width stays, so the picture keeps its raster.
        float lick = 0.08f * std::sin(time * (9.0f + 2.3f * k) + l.phase) + 0.05f * std::sin(time * (15.0f + 3.1f * k) + 2 * l.phase);
        float breath = 0.05f * std::sin(time * (2.6f + 0.5f * k) + l.phase);
        // Built on the recorded scale, so the changes do not add up from frame to frame; the
        // height stays between 0.82 and 1.18 of its resting value.
        layer->transform.SetLocalScale({l.scale.x, l.scale.y * (1 + breath + lick), l.scale.z});
        // The sway narrows from layer to layer: 6, 4.5, then 3 degrees to either side.
        layer->transform.SetLocalEulerAngles({0, 0, 6.0f * std::sin(time * (3.1f + 0.9f * k) + l.phase) * (1.0f - 0.25f * k)});
    }
    if (engine::SpriteRenderer* g = glow.Get()) g->SetAlpha(_glowAlpha * std::min(1.0f, _shown) * (0.9f + 0.1f * std::sin(time * 11.0f)));
}

std::string Fire::DebugText() const {
    return fmt::format("strength={:.2f} burning={} hits={}", _strength, burning() ? "True" : "False", _hits);
}
