/*
 * Simulates and draws short-lived particles. Play, Update and outside callers request particles
 * through Emit, which enforces the limit and lets Spawn roll the start values. Update ages and
 * moves the living ones, removes the expired and then runs the emission cycle, while Draw derives
 * size and colour from age without changing the simulation. Positions are stored in world or
 * emitter space according to the simulation space, so Spawn and Draw must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Automatic play happens on the first enabling only; later ones resume with the state left
    // behind.
    if (playOnAwake && !_started) Play();
    _started = true;
}

void ParticleSystem::Play() {
    _playing = true;
    _cycleTime = 0;
    _emitDebt = 0;
    // Update fires just the bursts with a time above 0, so those at the very start of the first
    // cycle are emitted here. Living particles are kept on a restart.
    for (const Burst& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Requests beyond maxParticles are dropped, not queued, and a count of zero or less emits
    // nothing.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle p;
    // Local particles start around zero, since Draw applies the emitter's matrix later.
    Vec2 origin = simulationSpace == SimulationSpace::World ? transform().position().xy() : Vec2{};
    if (shapeRadius > 0) {
        float a = _random.Range(0.0f, 2 * PI);
        // The square root spreads particles evenly over the area: a random value of 0.25 gives
        // half the radius, which encloses a quarter of the circle.
        float r = shapeRadius * std::sqrt(_random.Value());
        origin += Vec2(std::cos(a), std::sin(a)) * r;
    }
    // Direction 90 with spread 30 gives angles from 75 to 105 degrees.
    float angle = (direction + _random.Range(-spread * 0.5f, spread * 0.5f)) * DEG2RAD;
    float speed = _random.Range(startSpeedMin, startSpeedMax);
    p.position = origin;
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.age = 0;
    // The minimum keeps Draw's age / lifetime from dividing by zero.
    p.lifetime = std::max(0.01f, _random.Range(startLifetimeMin, startLifetimeMax));
    p.size = _random.Range(startSizeMin, startSizeMax);
    p.rotation = _random.Range(startRotationMin, startRotationMax);
    p.angularVelocity = _random.Range(angularVelocityMin, angularVelocityMax);
    p.color = startColors.empty() ? Color::White() : startColors[static_cast<size_t>(_random.Range(0, static_cast<int>(startColors.size())))];
    _particles.push_back(p);
}

void ParticleSystem::Update(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        // The factor stops at 0 so that a long step cannot reverse the motion: drag 2 with dt 0.6
        // would give -0.2.
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Expired particles go before emission, which frees their places under the limit. This also
    // runs when stopped, so the remaining particles can finish.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    float before = _cycleTime;
    _cycleTime += dt;
    // The interval excludes its start and includes its end, so a burst falling exactly on a step
    // boundary is not fired again by the next step.
    for (const Burst& b : bursts)
        if (b.time > 0 && b.time > before && b.time <= _cycleTime) Emit(b.count);
    // Fractions of a particle carry over: rate 10 at dt 0.016 adds 0.16 per step, so the seventh
    // step reaches 1.12, emits one and keeps 0.12.
    _emitDebt += rateOverTime * dt;
    int n = static_cast<int>(_emitDebt);
    _emitDebt -= n;
    Emit(n);
    if (_cycleTime >= duration) {
        if (loop) {
            // The overshoot is kept so cycles do not drift: 2.03 with duration 2 becomes 0.03, and
            // bursts up to that time fire now.
            _cycleTime -= duration;
            for (const Burst& b : bursts)
                if (b.time <= _cycleTime) Emit(b.count);
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (_particles.empty()) return;
    // Local particles go through the emitter's matrix (its scale sizes them too).
    bool local = simulationSpace == SimulationSpace::Local;
    Affine2 m = local ? DrawMatrix(ctx) : Affine2{};
    float scale = local ? Vec2(m.a, m.b).Length() : 1.0f;
    SDL_Texture* tex = nullptr;
    const TexturePicture* picture = nullptr;
    Vec2 native{1, 1};
    if (sprite.IsSet()) {
        native = sprite.NativeSize();
        // One raster for all particles, at the largest size a particle starts with.
        float widest = std::max(startSizeMax, startSizeMax * endSizeFactor) * scale * ctx.pixelsPerUnit;
        if (sprite.texture) tex = sprite.texture->Get(ctx.renderer);
        else if (native.x > 0) {
            // The raster width is chosen so that the larger side spans `widest`: for a 100 x 200
            // picture and 50 pixels, the width asked for is 25.
            picture = ctx.textures->GetPicture(sprite.path, TextureCache::RasterWidth(widest * native.x / std::max(native.x, native.y), false));
            if (picture) tex = picture->texture;
        }
    }
    static GeometryBatch batch;
    batch.Clear();
    for (const Particle& particle : _particles) {
        // Work on a copy, because the stored position must stay in emitter space for the next
        // Update.
        Particle p = particle;
        if (local) p.position = m.Apply(p.position);
        float t = p.age / p.lifetime;
        float size = p.size * scale * Lerp(1.0f, endSizeFactor, t);
        Color c = p.color * Color::Lerp(Color::White(), endTint, t);
        c.a *= ctx.groupAlpha;
        if (size <= 0 || c.a <= 0) continue;
        if (tex && native.x > 0) {
            // The sprite's larger side spans `size`.
            float k = size / std::max(native.x, native.y);
            float a = p.rotation * DEG2RAD;
            Vec2 xAxis = Vec2(std::cos(a), std::sin(a)) * (native.x * k);
            Vec2 yAxis = Vec2(-std::sin(a), std::cos(a)) * (native.y * k);
            if (picture) DrawPicture(ctx, picture, p.position, xAxis, yAxis, {0.5f, 0.5f}, false, false, c);
            else DrawTextureQuad(ctx, tex, p.position, xAxis, yAxis, {0.5f, 0.5f}, false, false, c);
            // Sprite particles are drawn at once; the batch holds just dots and chips, which also
            // stand in when no texture could be obtained.
            continue;
        }
        SDL_FPoint at = ctx.ToScreen(p.position);
        float half = size * 0.5f * ctx.pixelsPerUnit;
        if (shape == ParticleShape::Circle) {
            batch.AddDisc(at, half, c, half > 6 ? 12 : 8);
        } else {
            // Screen y points down, so turn the other way.
            float a = -p.rotation * DEG2RAD;
            float cs = std::cos(a) * half, sn = std::sin(a) * half;
            // The corners are the half-size square turned by a: with no rotation sn is 0 and they
            // lie at plus and minus `half` around the centre.
            batch.AddQuad({at.x - cs + sn, at.y - sn - cs}, {at.x + cs + sn, at.y + sn - cs}, {at.x + cs - sn, at.y + sn + cs},
                          {at.x - cs - sn, at.y - sn + cs}, c, c, c, c);
        }
    }
    batch.Draw(ctx);
}

}  // namespace engine
