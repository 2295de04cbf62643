/*
 * Poses the whole splash from the time since it was enabled, so drops and ring need no state of
 * their own between frames. OnEnable rewinds the clock, which lets the same object be shown again.
 */
#include "game/missions/scenery/PuddleSplashAnimation.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void PuddleSplashAnimation::OnEnable() {
    _elapsed = 0;
    if (engine::ParticleSystem* ps = spray.Get()) {
        // Droplets left from an earlier showing are removed before the new burst.
        ps->Clear();
        ps->Emit(sprayCount);
    }
    // Posed at once, so the previous showing's final pose is not left in place until the first
    // update.
    Pose();
}

void PuddleSplashAnimation::Update(float dt) {
    _elapsed += dt;
    Pose();
}

void PuddleSplashAnimation::Pose() {
    const float t = _elapsed;
    for (const Drop& drop : drops) {
        engine::SpriteRenderer* sr = drop.sprite.Get();
        if (!sr) continue;
        // Each drop is back on the water when its height comes down to zero again.
        float flight = drop.velocity.y > 0 ? 2 * drop.velocity.y / gravity : 0.5f;
        float x = drop.velocity.x * t;
        float y = std::max(0.0f, drop.velocity.y * t - 0.5f * gravity * t * t);
        engine::Object* o = sr->object();
        engine::Vec3 at = o->transform.localPosition();
        o->transform.SetLocalPosition({x, y, at.z});
        engine::Color c = sr->color;
        // Opaque for the first 60% of the flight, then fading to nothing at landing: in a
        // one-second flight, alpha is 0.5 at 0.8 seconds.
        c.a = std::clamp(1.0f - (t - 0.6f * flight) / (0.4f * flight), 0.0f, 1.0f);
        sr->color = c;
        // Stretch follows vertical speed: 7 units per second gives 1.35, the top of the arc gives
        // 1, and 10 or more reaches the 1.5 limit.
        float stretch = std::clamp(1.0f + std::abs(drop.velocity.y - gravity * t) * 0.05f, 1.0f, 1.5f);
        o->transform.SetLocalScale({1, stretch, 1});
    }
    if (engine::SpriteRenderer* sr = ring.Get()) {
        float p = std::clamp(t / ringDuration, 0.0f, 1.0f);
        // Fast at first, then slowing: halfway through, 0.75 of the growth is done, so the default
        // scales give 0.3 + 1.1 * 0.75 = 1.125.
        float eased = 1 - (1 - p) * (1 - p);
        float s = ringStartScale + (ringEndScale - ringStartScale) * eased;
        sr->object()->transform.SetLocalScale({s, s * 0.5f, 1});
        engine::Color c = sr->color;
        c.a = 1 - p;
        sr->color = c;
    }
}

std::string PuddleSplashAnimation::DebugText() const {
    engine::ParticleSystem* ps = spray.Get();
    return "t=" + std::to_string(_elapsed) + " droplets=" + std::to_string(ps ? ps->particleCount() : 0);
}
