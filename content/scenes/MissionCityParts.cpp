/*
 * Puts puddles on a road piece and sound on an accident's patient. Puddles gives each matching
 * layout entry a picture, a trigger area, a controller and a pool of its own; a contact runs from
 * Collision2DTrigger to the controller, which holds the pool of splashes. Splash describes how one
 * pooled instance is built, and Puddles has the instances made ahead of play.
 */
#include "content/scenes/MissionCityParts.h"

#include <vector>

#include "content/layout/ParticlePresets.h"
#include "content/scenes/MissionSceneParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/core/PrefabInstancePool.h"
#include "game/house/ambient/AnimationWithSound.h"
#include "game/missions/locations/Collision2DTrigger.h"
#include "game/missions/scenery/MissionPuddleController.h"
#include "game/missions/scenery/PuddleSplashAnimation.h"

namespace content {

using engine::Object;
using engine::Vec2;

namespace {

// The splash: drops on their arcs, the ring on the water and a burst of spray, in front of the wheels.
engine::Prefab Splash(const LayoutNode& look) {
    // The node is captured by value because the builder runs when an instance is made, after this
    // function has returned.
    return engine::Prefab("Splash", [look](Object& root) {
        auto* animation = root.AddComponent<PuddleSplashAnimation>();
        // The component's present value is the fallback, so a field left out of the layout keeps
        // the component's own default; the ring's and the spray's numbers work the same way.
        animation->gravity = look.Float("gravity", animation->gravity);
        std::string layer = look.String("layer", "Characters");
        // The drops' order; the ring goes one below and the spray one above. With the default 6
        // that is ring 5, drops 6, spray 7.
        int order = look.Int("order", 6);

        LayoutNode ringLook = look.Child("ring");
        Object* ring = PictureChild(&root, "Ring", ringLook, layer, order - 1);
        animation->ring = ring->GetComponent<engine::SpriteRenderer>();
        animation->ringDuration = ringLook.Float("duration", animation->ringDuration);
        animation->ringEndScale = ringLook.Float("endScale", animation->ringEndScale);

        LayoutNode dropLook = look.Child("drop");
        int index = 0;
        for (const LayoutNode& drop : look.List("drops")) {
            Object* o = root.CreateChild("Drop" + std::to_string(index++));
            o->transform.SetLocalPosition({0, 0, -0.01f});
            // A drop may have its own size. The shared one is passed as the fallback, so it is
            // read for every drop, even one that doesn't need it.
            engine::SpriteRenderer* sr = Picture(o, dropLook.RequiredString("art", ""), drop.Vec2("size", dropLook.RequiredVec2("size", {0.3f, 0.4f})), layer, order);
            animation->drops.push_back({sr, drop.RequiredVec2("velocity", {0, 4})});
        }

        LayoutNode sprayLook = look.Child("spray");
        Object* sprayObject = root.CreateChild("Spray");
        sprayObject->transform.SetLocalPosition({0, 0, -0.02f});
        auto* ps = sprayObject->AddComponent<engine::ParticleSystem>();
        ps->sortingLayerName = layer;
        ps->sortingOrder = order + 1;
        // The preset goes on before the gravity is set, so that the gravity below is the one that
        // stands.
        ApplyParticlePreset(*ps, "citySpray");
        // The droplets fall as the drops do.
        ps->gravity = {0, -animation->gravity};
        animation->spray = ps;
        animation->sprayCount = sprayLook.Int("count", animation->sprayCount);
    });
}

}  // namespace

void Puddles(Object* piece, const LayoutNode& band, const std::string& art) {
    LayoutNode splash = band.Child("splash");
    int index = 0;
    for (const LayoutNode& entry : band.List("puddles")) {
        // The list covers the whole band; entries for other pieces are passed over without using
        // up an index, so the names on each piece run from Puddle0 without gaps.
        if (entry.RequiredString("piece", "") != art) continue;
        Object* puddle = PictureChild(piece, "Puddle" + std::to_string(index++), entry, band.String("layer", "Default"), band.Int("order", 0) + 1);
        auto* area = puddle->AddComponent<engine::BoxCollider2D>();
        Vec2 size = entry.RequiredVec2("size", {2.4f, 0.6f});
        LayoutNode areaLook = entry.Child("area");
        // By default the area is narrower than the picture: a puddle 2.4 wide gets 1.92. Its
        // height is 0.5 whatever the picture's.
        area->SetSize(areaLook.Vec2("size", {size.x * 0.8f, 0.5f}));
        area->SetOffset(areaLook.Vec2("offset", {0, 0}));
        area->SetTrigger(true);
        auto* controller = puddle->AddComponent<MissionPuddleController>();
        puddle->AddComponent<Collision2DTrigger>()->onCollisionWith.Connect([c = engine::Ref<MissionPuddleController>(controller)](Object* other) {
            if (c) c->OnCollision(other);
        }).Release();

        Object* poolObject = puddle->CreateChild("Splashes");
        auto* pool = poolObject->AddComponent<Quillmoss::Shared::Pool::PrefabInstancePool>();
        pool->prefab = Splash(splash);
        controller->pool = pool;
        // One splash a wheel, made now so that none is made while the truck drives.
        std::vector<Object*> made;
        // Take all of them before giving any back: returned one by one, the same instance could be
        // handed out again and the pool would hold fewer than "count".
        for (int i = 0; i < splash.Int("count", 2); ++i) made.push_back(pool->Get());
        for (Object* o : made) pool->Return(o);
    }
}

// Without a patient nothing is added and the result is null, so callers must allow for that.
AnimationWithSound* AccidentSound(engine::SkeletonAnimation* patient, const LayoutNode& look) {
    if (!patient) return nullptr;
    auto* sound = patient->object()->AddComponent<AnimationWithSound>();
    sound->skeletonAnimation = patient;
    sound->animationAndSound = {look.Child("patient").String("animation", "panic"), EnumField(look, "sound", AudioId::None)};
    return sound;
}

}  // namespace content
