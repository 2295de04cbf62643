/*
 * Builds a fire-fighting destination and the water spray, which can also be used alone. The
 * TouchFollower supplies the target, the WaterController sends pooled drops there from the nozzle,
 * and each landing is reported through onParticleLanded, which here feeds the splash.
 * BuildExtinguishFire makes the parts in order of need, nozzle before follower before water, and
 * hands them to the location. The follower, the water and the hint all leave their builders
 * switched off.
 */
#include "content/scenes/MissionFireLocations.h"

#include "content/layout/ParticlePresets.h"
#include "content/prefabs/FirePrefab.h"
#include "content/prefabs/HintHandPrefab.h"
#include "content/scenes/MissionSceneParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefabInstancePool.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/firefighting/HoseNozzle.h"
#include "game/missions/firefighting/WaterController.h"
#include "game/missions/firefighting/WaterParticle.h"
#include "game/missions/locations/ExtinguishFireMissionLocation.h"
#include "game/missions/locations/ParamedicAnimationView.h"
#include "game/missions/vehicles/MissionVehicleController.h"
#include "game/ui/TouchFollower.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Quillmoss::Shared::Pool::PrefabInstancePool;

namespace {

// "Offset" moves the ring and the hand together. The hand's picture sits on a child of its own, so
// the shift that lines up the fingertip stays apart from the hand object given to AddHintHand.
Object* HoldHint(Object* piece, const LayoutNode& look) {
    Object* hint = piece->CreateChild("SprayHint");
    hint->transform.SetLocalPosition({0, 0, look.Float("depth", -2)});
    Object* offset = hint->CreateChild("Offset");
    offset->transform.SetLocalPosition(look.Vec3("offset", {0, 0.9f, 0}));
    Object* ring = offset->CreateChild("Ring");
    Picture(ring, look.String("ring", "tutorial/tap_ring"), {1.1f, 1.1f}, "Effects", 30);
    Object* hand = offset->CreateChild("Hand");
    // The fingertip is the bottom of the picture: the hand points down at the fire.
    Object* picture = hand->CreateChild("Picture");
    // The height follows from the width by 260/180, and half of it lifts the picture so that its
    // bottom edge rests at the hand's origin. A width of 1.3 gives a height of about 1.88 and a
    // lift of about 0.94. Change the ratio in both places together.
    float width = look.Float("handWidth", 1.3f);
    picture->transform.SetLocalPosition({0.1f, width * 260.0f / 180.0f / 2, 0});
    Picture(picture, look.String("picture", "tutorial/hand"), {width, width * 260.0f / 180.0f}, "Effects", 31);
    // The hand presses onto the fire and holds, the ring under the fingertip swelling meanwhile.
    AddHintHand(hint, hand, ring, look.RequiredString("gesture", "hold"));
    hint->SetActive(false);
    return hint;
}

}  // namespace

TouchFollower* BuildScreenFollower(Object* parent, const std::string& name, Vec2 size) {
    Object* area = parent->CreateChild(name);
    // Under a camera at z = -10 this brings the area to z = 0 in the world; under a location piece
    // it lies 10 units further along z than the piece.
    area->transform.SetLocalPosition({0, 0, 10});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    auto* follower = area->AddComponent<TouchFollower>();
    follower->catchAll = true;
    return follower;
}

namespace {
// The spray's look where a layout leaves a field out (its rate and flight time are the
// WaterController's own): these numbers stand here alone.
struct WaterSprayDefaults {
    float dropSize = 0.5f;
    const char* layer = "Characters";
    int order = 12;
};
}  // namespace

// Pool, splash and controller become separate children of the holder. The controller is given its
// pool and numbers before WarmUp, which fills that pool, and is disabled last.
WaterController* BuildWaterSpray(Object* holder, Object* nozzle, TouchFollower* target, const LayoutNode& look) {
    const WaterSprayDefaults defaults;
    float dropSize = look.Float("dropSize", defaults.dropSize);
    std::string layer = look.String("layer", defaults.layer);
    int order = look.Int("order", defaults.order);
    Object* poolObject = holder->CreateChild("WaterDrops");
    auto* pool = poolObject->AddComponent<PrefabInstancePool>();
    pool->shouldUpdateName = false;
    // Captures copies, as the pool goes on building drops from this after the function's locals
    // are gone. A drop is three quarters as high as wide: 0.5 by 0.375 by default.
    pool->prefab = engine::Prefab("WaterDrop", [dropSize, layer, order](Object& root) {
        Picture(&root, "missions/effects/water_drop", {dropSize, dropSize * 0.75f}, layer, order);
        root.AddComponent<WaterParticle>();
    });

    // Where a drop lands it splashes a little.
    Object* splashObject = holder->CreateChild("WaterSplash");
    auto* splash = splashObject->AddComponent<engine::ParticleSystem>();
    splash->sortingLayerName = layer;
    // One above the drops, so the splash is drawn over them: 13 with the default order 12.
    splash->sortingOrder = order + 1;
    // Its droplets are sized by the drops.
    ApplyParticlePreset(*splash, "waterSplash", {1, dropSize});

    Object* o = holder->CreateChild("Water");
    auto* water = o->AddComponent<WaterController>();
    water->emissionRate = look.Float("rate", water->emissionRate);
    water->duration = look.Float("duration", water->duration);
    water->spawnPoint = nozzle;
    water->targetFollower = target;
    water->pool = pool;
    water->WarmUp();
    water->SetEnabled(false);
    // One particle system serves all landings: it is moved to the spot first and then emits, so
    // the droplets start there. Only x and y change; its depth is kept. If the splash is gone, the
    // landing is ignored.
    water->onParticleLanded.Connect([s = engine::Ref<engine::ParticleSystem>(splash)](Vec2 at) {
        engine::ParticleSystem* ps = s.Get();
        if (!ps) return;
        Vec3 z = ps->transform().position();
        ps->transform().SetPosition({at.x, at.y, z.z});
        ps->Emit(2);
    }).Release();
    return water;
}

// Entries may also give "layer" and "order", by default "Characters" and 2. Without entries the
// result is empty.
std::vector<Fire*> BuildFires(Object* piece, const LayoutNode& look) {
    std::vector<Fire*> fires;
    int index = 0;
    for (const LayoutNode& entry : look.List("fires")) {
        std::string name = "Fire" + std::to_string(index++);
        fires.push_back(BuildFire(piece, name, entry.Vec3("at", {0, 0, 0}), entry.Float("scale", 1), entry.String("layer", "Characters"),
                                  entry.Int("order", 2)));
    }
    return fires;
}

MissionLocation* BuildExtinguishFire(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle) {
    auto* location = piece->AddComponent<ExtinguishFireMissionLocation>();
    location->vehicle = vehicle;
    for (Fire* fire : BuildFires(piece, look)) location->fires.push_back(fire);

    LayoutNode medics = look.Child("paramedics");
    ParamedicAnimationView* paramedics = Paramedics(piece, medics);
    location->paramedics = paramedics;

    // The jet leaves the hose's tip, wherever the paramedic's arms hold it.
    Object* nozzle = piece->CreateChild("HoseNozzle");
    // The starting place, a little above the paramedics' "end": the default (2, -1.3, 0) becomes
    // (2, -0.5, -0.05).
    nozzle->transform.SetLocalPosition(medics.Vec3("end", {2, -1.3f, 0}) + Vec3{0, 0.8f, -0.05f});
    auto* tip = nozzle->AddComponent<HoseNozzle>();
    tip->skeleton = paramedics->paramedicAnimation;
    tip->tip = medics.Vec2("hoseTip", tip->tip);

    TouchFollower* finger = BuildScreenFollower(piece, "SprayArea", look.Vec2("sprayArea", {48, 28}));
    // Starts the target at the nozzle's world point, so it has a sensible value before the first
    // touch; the nozzle must be placed by now.
    finger->position = nozzle->transform.position().xy();
    finger->object()->SetActive(false);
    location->touchFollower = finger;
    location->water = BuildWaterSpray(piece, nozzle, finger, look.Child("water"));
    location->hint = HoldHint(piece, look.Child("hint"));
    return location;
}

}  // namespace content
