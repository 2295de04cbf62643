/*
 * Turns entries of a scene's layout into child objects with their components set up. Each of the
 * three public builders walks one list of the node it is given and makes children under the
 * parent. BuildThing does the largest part: it creates the object asleep, loads its rig, adds
 * helpers according to the fields present and wakes it last. Its touch-driven helpers share one
 * TouchTrigger. Sound names pass through Sound, which logs an unknown one and carries on, so one
 * bad entry does not stop the rest.
 */
#include "content/prefabs/AmbientLayout.h"

#include <stdexcept>

#include "content/layout/ParticlePresets.h"
#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/core/EnumExtensions.h"
#include "game/house/ambient/BackgroundAudio.h"
#include "game/house/ambient/CloudMover.h"
#include "game/house/ambient/CycleThroughAudioLoopsController.h"
#include "game/house/ambient/CycleThroughSpineAnimationsController.h"
#include "game/house/ambient/IdlePlusTouchAnimation.h"
#include "game/house/ambient/SpineIdleAnimationController.h"
#include "game/house/ambient/SpineOverrideMaterials.h"
#include "game/house/ambient/ToggleParticleSystem.h"
#include "game/house/ambient/TouchAnimationTrigger.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

// Logs in the same shape as LayoutNode's own reports. The path ends at the entry, so callers put
// the field's name at the front of the message.
void Bad(const LayoutNode& node, const std::string& message) {
    engine::Log::Error("[AmbientLayout] {0}: {1}: {2}", node.file(), node.path(), message);
}

// An empty name means no sound and is not an error, which lets a pair leave its sound out. `field`
// serves the log message alone.
AudioId Sound(const LayoutNode& node, const char* field, const std::string& name) {
    if (name.empty()) return AudioId::None;
    try {
        return EnumExtensions::ToEnum<AudioId>(name);
    } catch (const std::invalid_argument&) {
        Bad(node, std::string(field) + ": unknown sound '" + name + "'");
        return AudioId::None;
    }
}

// An empty node gives an empty animation name and AudioId::None, because its lookups return their
// fallbacks.
AnimationSoundPair Pair(const LayoutNode& node) { return {node.String("animation", ""), Sound(node, "sound", node.String("sound", ""))}; }

// A pair with an unknown sound stays in the list with AudioId::None, so its animation still plays
// a part; Sounds drops such an entry instead.
std::vector<AnimationSoundPair> Pairs(const LayoutNode& node, const char* field) {
    std::vector<AnimationSoundPair> pairs;
    for (const LayoutNode& p : node.List(field)) pairs.push_back(Pair(p));
    return pairs;
}

// The result can be shorter than the file's list: one known and one unknown name give one id and
// one logged error.
std::vector<AudioId> Sounds(const LayoutNode& node, const char* field) {
    std::vector<AudioId> sounds;
    for (const std::string& name : node.Strings(field))
        if (AudioId id = Sound(node, field, name); id != AudioId::None) sounds.push_back(id);
    return sounds;
}

// The fields combine freely on one object, except that "reactions", "extras" and plain "idle"
// exclude each other in that order.
void BuildThing(engine::Object& parent, const std::string& name, const LayoutNode& e) {
    const std::string rig = e.RequiredString("rig", "");
    // Leaves before the child is created, so a skipped entry puts nothing in the scene.
    if (rig.empty()) return;
    engine::Object* o = parent.CreateChild(name);
    o->SetActive(false);  // every helper set up before it wakes
    o->transform.SetLocalPosition(e.Vec3("at", {0, 0, 0}));
    const float scale = e.Float("scale", 1.0f);
    o->transform.SetLocalScale({scale, scale, 1});
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>("rigs/" + rig);
    auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
    renderer->sortingLayerName = e.String("layer", "Default");
    renderer->sortingOrder = e.Int("order", 0);
    // Initialised here because skins and first animations are set while the object is still
    // asleep. A failed load is logged and the build goes on, so the uses of skeleton() and state()
    // below test valid() first.
    if (!skeleton->Initialize()) Bad(e, "rig: cannot load 'rigs/" + rig + "'");
    if (e.Has("skins") && skeleton->valid() && !skeleton->skeleton().SetSkin(e.Strings("skins"))) Bad(e, "skins: not all in the rig");
    skeleton->SetFlipX(e.Bool("flipX", false));

    const AnimationSoundPair idle = Pair(e.Child("idle"));
    const engine::Vec2 touchSize = e.Vec2("touchSize", {1.5f, 1.5f});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(touchSize);
    // By default the box stands on the object's origin: a touchSize of [1.6, 2.2] gives the offset
    // (0, 1.1), so it reaches from 0 to 2.2 in height.
    box->SetOffset(e.Vec2("touchOffset", {0, touchSize.y / 2}));
    auto* touch = o->AddComponent<TouchTrigger>();

    // Has is true for a field of any type, so a "reactions" that is not an array still takes this
    // branch and ends with no groups.
    if (e.Has("reactions")) {
        auto* c = o->AddComponent<IdlePlusTouchAnimation>();
        c->skeletonAnimation = skeleton;
        c->idleAnimation = idle;
        c->extraAnimations = Pairs(e, "extras");
        for (const LayoutNode& group : e.List("reactions")) c->triggerAnimation.push_back({Pairs(group, "group")});
        // The component's own value is the fallback, so the default times are kept in one place,
        // the component.
        c->timeMin = e.Float("timeMin", c->timeMin);
        c->timeMax = e.Float("timeMax", c->timeMax);
        // The callback holds a Ref, not the raw pointer, and tests it on each touch; when Get()
        // gives null the touch does nothing.
        touch->onTouched.Connect([ref = engine::Ref<IdlePlusTouchAnimation>(c)] {
            if (auto* p = ref.Get()) p->OnCharacterTouched();
        }).Release();
    } else if (e.Has("extras")) {
        auto* c = o->AddComponent<SpineIdleAnimationController>();
        c->skeletonAnimation = skeleton;
        c->idleAnimation = idle;
        c->extraAnimations = Pairs(e, "extras");
        c->timeMin = e.Float("timeMin", c->timeMin);
        c->timeMax = e.Float("timeMax", c->timeMax);
        // No touch is connected to this controller, so it has to start by itself.
        c->autostart = true;
    } else if (!idle.animationId.empty() && skeleton->valid()) {
        skeleton->state().SetAnimation(ambient::TRACK, idle.animationId, true);
    }
    if (e.Has("touches")) {
        auto* t = o->AddComponent<TouchAnimationTrigger>();
        t->skeletonAnimation = skeleton;
        t->animationSoundPairs = Pairs(e, "touches");
    }
    if (e.Has("cycleAnimations")) {
        auto* c = o->AddComponent<CycleThroughSpineAnimationsController>();
        c->skeletonAnimation = skeleton;
        c->animationIds = e.Strings("cycleAnimations");
        // Strings skips bad elements and may come back empty, so front() needs this test. The
        // first animation shows now, and a touch then asks for the next state.
        if (!c->animationIds.empty() && skeleton->valid())
            skeleton->state().SetAnimation(CycleThroughSpineAnimationsController::SPINE_DEFAULT_TRACK, c->animationIds.front(), true);
        touch->onTouched.Connect([ref = engine::Ref<CycleThroughSpineAnimationsController>(c)] {
            if (auto* p = ref.Get()) p->NextState();
        }).Release();
    }
    if (e.Has("cycleLoops")) {
        auto* c = o->AddComponent<CycleThroughAudioLoopsController>();
        c->audioLoops = Sounds(e, "cycleLoops");
        touch->onTouched.Connect([ref = engine::Ref<CycleThroughAudioLoopsController>(c)] {
            if (auto* p = ref.Get()) p->NextState();
        }).Release();
    }
    if (e.Has("water")) {
        const LayoutNode water = e.Child("water");
        // A child of the thing, so its "at" is relative to the thing and follows its scale.
        engine::Object* w = o->CreateChild("Water");
        w->transform.SetLocalPosition(water.Vec3("at", {0, 0, 0}));
        // A particle system draws its seed from the shared generator; the water takes one of the
        // ambient generator instead, so the rest of the game's draws stay as they were.
        const engine::Random shared = engine::Random::Shared();
        auto* particles = w->AddComponent<engine::ParticleSystem>();
        engine::Random::Shared() = shared;
        // Two draws fill the upper and lower halves of the 64-bit seed: 1 above and 2 below give
        // 4294967298.
        particles->SetSeed((static_cast<uint64_t>(ambient::Random().NextUInt()) << 32) | ambient::Random().NextUInt());
        particles->sortingLayerName = renderer->sortingLayerName;
        // One above the rig in the same layer, so a rig of order 4 has its water at 5.
        particles->sortingOrder = renderer->sortingOrder + 1;
        ApplyParticlePreset(*particles, water.RequiredString("preset", ""));
        // Set after the preset, so that nothing the preset applies can override it, and before the
        // object wakes below.
        particles->playOnAwake = false;  // the toggle decides
        auto* toggle = w->AddComponent<ToggleParticleSystem>();
        touch->onTouched.Connect([ref = engine::Ref<ToggleParticleSystem>(toggle)] {
            if (auto* p = ref.Get()) p->Toggle();
        }).Release();
    }
    if (e.Has("colours")) {
        auto* c = o->AddComponent<SpineOverrideMaterials>();
        for (const LayoutNode& atlas : e.List("colours")) c->atlases.push_back({atlas.Strings("original"), atlas.Strings("override")});
    }
    o->SetActive(true);
}

}  // namespace

void BuildAmbient(engine::Object& parent, const std::string& prefix, const LayoutNode& node) {
    int n = 0;
    // The number rises before each build, so an entry skipped for its missing rig still uses one
    // up: without a rig in the second of three, the names end in _1 and _3. Elements List itself
    // drops take no number.
    for (const LayoutNode& entry : node.List("ambient")) BuildThing(parent, prefix + "_" + std::to_string(++n), entry);
}

// A missing name is logged but the object is still built under the fallback name, unlike a thing
// without a rig. Waiting times left out keep the component's own values.
void BuildBackgroundAudio(engine::Object& parent, const LayoutNode& node) {
    for (const LayoutNode& e : node.List("backgroundAudio")) {
        engine::Object* o = parent.CreateChild(e.RequiredString("name", "BackgroundAudio"));
        auto* audio = o->AddComponent<BackgroundAudio>();
        audio->minWaitingTime = e.Int("minWaitingTime", audio->minWaitingTime);
        audio->maxWaitingTime = e.Int("maxWaitingTime", audio->maxWaitingTime);
        audio->backgroundSounds = Sounds(e, "sounds");
    }
}

// The caller chooses the list's name, so one node can hold several lists of clouds.
void BuildClouds(engine::Object& parent, const LayoutNode& node, const char* field) {
    for (const LayoutNode& e : node.List(field)) {
        engine::Object* o = parent.CreateChild(e.RequiredString("name", "Cloud"));
        const float scale = e.Float("scale", 1);
        o->transform.SetLocalScale({scale, scale, 1});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::FromPath(e.String("picture", "house/sky/cloud"));
        sprite->sortingLayerName = e.String("layer", "Background");
        sprite->sortingOrder = e.Int("order", 1);
        sprite->flipX = e.Bool("flipX", false);
        const LayoutNode area = e.Child("start");
        auto* cloud = o->AddComponent<CloudMover>();
        // Child is silent about a missing "start"; the Required lookups make the gap show in the
        // log. A size of 0 written in the file is out of range, while the fallback may be 0.
        cloud->start = {area.RequiredVec2("centre", {0, 0}), area.RequiredVec2("size", {0, 0})};
        cloud->sharedRandom = e.Bool("sharedRandom", true);
    }
}

}  // namespace content
