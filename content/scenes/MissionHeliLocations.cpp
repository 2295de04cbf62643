#include "content/scenes/MissionHeliLocations.h"

#include <string>

#include "content/layout/ParticlePresets.h"
#include "content/prefabs/FirePrefab.h"
#include "content/prefabs/HintHandPrefab.h"
#include "content/scenes/MissionFireLocations.h"
#include "content/scenes/MissionSceneParts.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/firefighting/WaterController.h"
#include "game/missions/locations/HeliFireFightingMissionLocation.h"
#include "game/missions/locations/HeliFireFightingTreeMissionLocation.h"
#include "game/missions/scenery/Interpolation2D.h"
#include "game/missions/scenery/Interpolation2DPosition.h"
#include "game/missions/vehicles/MissionVehicleController.h"
#include "game/ui/TouchFollower.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The values of the fire field's corners: the flames' size, and the smoke particles a second.
constexpr int FIRE_FIELD_SIZE = 0;
constexpr int FIRE_FIELD_SMOKE = 1;

// The hand picture's fingertip lies this far below its centre (at scale 1).
constexpr float HAND_TIP_OFFSET = 1.3f;
// The celebration's sorting order in the Effects layer, unless its layout says otherwise.
constexpr int CELEBRATION_ORDER = 30;

// The pointing hand with a ring under its fingertip ("hint": "at", "picture", "ring", "scale"),
// hidden until the hint shows.
void Hint(Object* piece, const LayoutNode& look, HeliFireFightingMissionLocation* location) {
    Object* hint = piece->CreateChild("FireHint");
    hint->transform.SetLocalPosition(look.Vec3("at", {0, 0, -2}));
    float scale = look.Float("scale", 0.8f);
    PictureChild(hint, "Ring", look.Child("ring"), "Overlay", 2000);
    Object* hand = hint->CreateChild("Hand");
    hand->transform.SetLocalScale({scale, scale, 1});
    Object* picture = hand->CreateChild("Picture");
    picture->transform.SetLocalPosition({0, HAND_TIP_OFFSET, 0});
    Picture(picture, look.RequiredString("picture", "tutorial/hand"), look.RequiredVec2("size", {1.8f, 2.6f}), "Overlay", 2001);
    // Press down, then sway over the fire as a finger that holds and aims.
    AddHintHand(hint, hand, nullptr, look.RequiredString("gesture", "sway"));
    hint->SetActive(false);
    location->hint = hint;
}

// The hearts that burst out at the end: the preset "heliCelebration", which "celebration" may
// change field by field, and its sorting "order".
engine::ParticleSystem* Celebration(Object* piece, const LayoutNode& look) {
    Object* o = piece->CreateChild("Celebration");
    o->transform.SetLocalPosition({0, 0, -1.5f});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*ps, "heliCelebration");
    ApplyParticleFields(*ps, look);
    ps->sortingLayerName = "Effects";
    ps->sortingOrder = look.Int("order", CELEBRATION_ORDER);
    return ps;
}

// The field over the burning area ("fireField": "at", "size", and per corner [flame size, smoke
// rate]): its corners are placed on its box by SetFromCollider2D.
Interpolation2D* FireField(Object* piece, const LayoutNode& look) {
    Object* o = piece->CreateChild("FireField");
    o->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(look.RequiredVec2("size", {4, 2}));
    box->SetTrigger(true);
    auto* field = o->AddComponent<Interpolation2D>();
    auto corner = [&](const char* name) {
        Object* c = o->CreateChild(name);
        auto* position = c->AddComponent<Interpolation2DPosition>();
        Vec2 values = look.RequiredVec2(name, {1, 6});
        position->values = {values.x, values.y};
        return position;
    };
    field->downLeft = corner("downLeft");
    field->downRight = corner("downRight");
    field->upLeft = corner("upLeft");
    field->upRight = corner("upRight");
    field->SetFromCollider2D();
    // The box only places the corners: it takes no touches and no contacts.
    box->SetEnabled(false);
    return field;
}

// The nozzle under the helicopter's belly ("nozzle": where, local to the bobbing body), shared by
// the destinations: made by the first.
Object* Nozzle(MissionVehicleController* vehicle, const LayoutNode& look) {
    Object* body = vehicle->object()->FindChild("Hoover");
    if (!body) body = vehicle->object();
    if (Object* nozzle = body->FindChild("WaterNozzle")) return nozzle;
    Object* nozzle = body->CreateChild("WaterNozzle");
    nozzle->transform.SetLocalPosition(look.Vec3("nozzle", {-1.0f, -0.9f, -0.05f}));
    return nozzle;
}

// What both destinations share: the vehicle, the helicopter's own settling point, the fires
// sized by the fire field, the spray from the helicopter's nozzle to the finger, the onlookers,
// the hint and the celebration.
void BuildCommon(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle, HeliFireFightingMissionLocation* location) {
    location->vehicle = vehicle;
    if (Object* position = piece->FindChild("MissionPosition")) location->missionPosition = position->GetComponent<CharacterMovementPosition>();
    Interpolation2D* field = FireField(piece, look.Child("fireField"));
    location->fireField = field;
    int index = 0;
    for (const LayoutNode& entry : look.List("fires")) {
        // The field at the fire's foot: how big it burns and how much smoke rises.
        Vec3 at = entry.Vec3("at", {0, 0, 0});
        Vec3 world = piece->transform.TransformPoint(at);
        float size = entry.Float("scale", 1) * field->GetValue(world.x, world.y, FIRE_FIELD_SIZE);
        Fire* fire = BuildFire(piece, "Fire" + std::to_string(index++), at, size, entry.String("layer", "Characters"), entry.Int("order", 2));
        if (engine::ParticleSystem* smoke = fire->smoke.Get()) smoke->rateOverTime = field->GetValue(world.x, world.y, FIRE_FIELD_SMOKE);
        location->fires.push_back(fire);
    }
    TouchFollower* finger = BuildScreenFollower(piece, "SprayArea", look.Vec2("sprayArea", {48, 28}));
    finger->object()->SetActive(false);
    location->touchFollower = finger;
    if (vehicle) {
        Object* nozzle = Nozzle(vehicle, look);
        finger->position = nozzle->transform.position().xy();
        location->water = BuildWaterSpray(piece, nozzle, finger, look.Child("water"));
    }
    index = 0;
    for (const LayoutNode& onlooker : look.List("onlookers"))
        location->onlookers.push_back(Person(piece, "Onlooker" + std::to_string(index++), onlooker));
    Hint(piece, look.Child("hint"), location);
    location->hintLift = look.Child("hint").Float("lift", location->hintLift);
    location->celebration = Celebration(piece, look.Child("celebration"));
}

}  // namespace

// The rooftop: the person waving on the roof ("person", "personGrip") and the rope that comes
// down from the helicopter's hook ("rope": "art", "size" (its length is the height), "hook").
MissionLocation* BuildHeliFireFighting(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle) {
    auto* location = piece->AddComponent<HeliFireFightingMissionLocation>();
    BuildCommon(piece, look, vehicle, location);
    location->person = Person(piece, "Person", look.Child("person"));
    location->personGrip = look.Float("personGrip", location->personGrip);

    LayoutNode ropeLook = look.Child("rope");
    Object* rope = piece->CreateChild("Rope");
    rope->transform.SetLocalPosition(ropeLook.Vec3("hook", {0, 2, 0.2f}));
    Vec2 size = ropeLook.RequiredVec2("size", {0.16f, 3});
    Object* line = rope->CreateChild("Line");
    line->transform.SetLocalPosition({0, -size.y / 2, 0});
    Picture(line, ropeLook.RequiredString("art", "missions/city/rope"), size, "Characters", ropeLook.Int("order", -1));
    location->ropeLength = size.y;
    rope->SetActive(false);
    location->rope = rope;
    return location;
}

// The tree: the cat family in its crown ("animals": pictures with their "landing" on the lawn).
MissionLocation* BuildHeliFireFightingTree(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle) {
    auto* location = piece->AddComponent<HeliFireFightingTreeMissionLocation>();
    BuildCommon(piece, look, vehicle, location);
    int index = 0;
    for (const LayoutNode& animal : look.List("animals")) {
        std::string name = "Animal" + std::to_string(index++);
        location->animals.push_back(PictureChild(piece, name, animal, "Characters", 4));
        Object* landing = piece->CreateChild(name + "Landing");
        landing->transform.SetLocalPosition(animal.Vec3("landing", {0, 0, 0}));
        location->animalLandings.push_back(landing);
    }
    return location;
}

}  // namespace content
