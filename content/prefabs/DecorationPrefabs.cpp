/*
 * Builds the house's characters and decorations as small object trees. A builder makes a named
 * child of the given parent, places it in the parent's local units, hangs pictures or a skeleton
 * under it and hands these to the behaviour component that runs it. Where the thing reacts to
 * touch, a collider on the same object passes the tap to a method of that component. The parts
 * have to exist before they are handed over or measured, so the order inside a builder matters.
 * The returned pointer is the component, which callers may use for further wiring, as with doors
 * that close each other.
 */
#include "content/prefabs/DecorationPrefabs.h"

#include "content/prefabs/StaffCharacterPrefab.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/characters/BossCharacterController.h"
#include "game/house/decorations/ButtonsDecoration.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/decorations/DecorationCharacterController.h"
#include "game/house/decorations/DecorationCharacterControllerWithAudio.h"
#include "game/house/decorations/DoorDecoration.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/decorations/LiftingRampDecoration.h"
#include "game/house/decorations/LightDecoration.h"
#include "game/house/decorations/MouseDecoration.h"
#include "game/house/decorations/RandomItemDecoration.h"
#include "game/house/decorations/ScreensDecoration.h"
#include "game/house/characters/SimpleCharacterController.h"
#include "game/house/decorations/ToiletDecoration.h"
#include "game/house/vehicles/TruckDoorDecoration.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"
#include "game/house/decorations/WatertapDecoration.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

// A plain char pointer, so it is wrapped in std::string before a file name is added; two char
// pointers cannot be joined with +.
constexpr const char* DECOR = "house/decor/";

// `path` is the full art path with its ".svg", which callers append themselves. The object is
// returned rather than the sprite, so a caller can scale it, hide it or measure its sprite
// afterwards.
engine::Object* Picture(engine::Object& parent, const std::string& name, const std::string& path, engine::Vec3 position,
                        const char* layer = "Default", int order = 0) {
    engine::Object* o = parent.CreateChild(name);
    o->transform.SetLocalPosition(position);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(path);
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
    return o;
}

// Returns the animation component, which is what the controllers keep. Initialize runs last, when
// the renderer is already on the object with its layer and order set.
engine::SkeletonAnimation* Rig(engine::Object& parent, const std::string& name, const char* rig, engine::Vec3 position,
                               const char* layer = "Default", int order = 0) {
    engine::Object* o = parent.CreateChild(name);
    o->transform.SetLocalPosition(position);
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>(rig);
    auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    skeleton->Initialize();
    return skeleton;
}

// A tap box on `o` (size and centre in its local units) raising `onTap`.
template <class C>
void TapBox(engine::Object* o, engine::Vec2 size, engine::Vec2 centre, C* component, void (C::*onTap)()) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(centre);
    auto* touch = o->AddComponent<TouchTrigger>();
    // The handler holds a Ref and looks the component up at each tap, so a tap that comes after
    // the component is gone does nothing. Release gives up the connection handle; the handler
    // would otherwise be tied to a temporary that ends with this statement.
    touch->onTouched.Connect([ref = engine::Ref<C>(component), onTap] {
        if (C* c = ref.Get()) (c->*onTap)();
    }).Release();  // wiring for the trigger's life
}

}  // namespace

// The brackets round the conditional are needed, as + binds tighter than ?:. "Door", "kitchen", 1
// gives "Door_kitchen_1"; index 0 or below gives "Door_kitchen", so several of a kind in one room
// need different positive indexes to have different names.
std::string DecorationName(const std::string& kind, const std::string& roomId, int index) {
    return kind + "_" + roomId + (index > 0 ? "_" + std::to_string(index) : "");
}

// The template and the skeleton's container are set before SetState, and the skeleton is fetched
// after it. The tap box is 2.6 high and centred 1.5 above the feet, so it reaches from 0.2 to 2.8.
BossCharacterController* BuildBoss(engine::Object& parent, engine::Vec3 position, bool deskFront) {
    engine::Object* boss = parent.CreateChild("Boss");
    boss->transform.SetLocalPosition(position);
    auto* spine = boss->AddComponent<CharacterSpineController>();
    spine->skeletonSetTemplate = BOSS_SKELETON_SET_TEMPLATE;
    spine->container = boss->CreateChild("Skeleton");
    spine->SetState(CharacterSpineController::State::Idle, CharacterDirection::Left);
    engine::SkeletonAnimation* skeleton = spine->skeletonAnimation();
    // Empties the boss controller's default track after SetState, so the controller starts with
    // nothing playing there. A missing or invalid skeleton skips this step, but the boss is still
    // built.
    if (skeleton && skeleton->valid()) skeleton->state().ClearTrack(BossCharacterController::SPINE_DEFAULT_TRACK);
    auto* controller = boss->AddComponent<BossCharacterController>();
    controller->characterContainer = boss;
    controller->spineCharacterController = spine;
    controller->skeletonAnimation = skeleton;
    TapBox(boss, {2.0f, 2.6f}, {0, 1.5f}, controller, &BossCharacterController::OnTouched);
    // The desk is a child of the room, not of the boss, so moving the boss leaves it in place.
    if (deskFront) {
        // The desk alone, in front of him: a room-sized picture centred on the room.
        Picture(parent, "Boss_DeskFront", "house/rooms/reception_front.svg", {0, 0, 0}, "Foreground");
    }
    return controller;
}

// Any driver but Abdul gets the name "Driver_Truck", so callers must pass one of the two; the
// layout reader checks this before it calls. The skin is set before the skeleton is fetched,
// because the controller keeps the pointer it is given here. No tap box is added.
DriverCharacterController* BuildDriver(engine::Object& parent, CharacterId driver, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(driver == CharacterId::Abdul ? "Driver_Helicopter" : "Driver_Truck");
    o->transform.SetLocalPosition(position);
    auto* spine = o->AddComponent<CharacterSpineController>();
    spine->container = o->CreateChild("Skeletons");
    CharacterSkinData look;
    look.id = driver;
    spine->SetSkin(look);
    auto* controller = o->AddComponent<DriverCharacterController>();
    controller->skeletonAnimation = spine->skeletonAnimation();
    controller->characterContainer = o;
    return controller;
}

// The two pictures lie on the same spot as siblings, and the door component switches between them.
// The component and the tap box sit on their common parent, so they do not depend on which picture
// is showing.
DoorDecoration* BuildDoor(engine::Object& parent, const DoorDef& def) {
    engine::Object* o = parent.CreateChild(DecorationName("Door", def.roomId, def.index));
    o->transform.SetLocalPosition(def.position);
    engine::Object* closed = Picture(*o, "Closed", def.picture + "_closed.svg", {0, 0, 0});
    engine::Object* open = Picture(*o, "Open", def.picture + "_open.svg", {0, 0, 0});
    auto* door = o->AddComponent<DoorDecoration>();
    door->open = open;
    door->closed = closed;
    door->audioIdOpen = def.audioIdOpen;
    door->audioIdClose = def.audioIdClose;
    // Called by hand, and not before the pictures and sounds are assigned.
    door->Awake();
    // The closed picture alone sets the size of the tap box, which stays the same when the door is
    // open.
    const engine::Vec2 size = closed->GetComponent<engine::SpriteRenderer>()->WorldSize();
    TapBox(o, size, {0, 0}, door, &DoorDecoration::OnTouch);
    return door;
}

// With doors A, B and C, A lists B and C, B lists A and C, and C lists A and B. Entries are
// appended, so a group should be linked once: a second call would list the same doors again. An
// empty or single-door list changes nothing.
void LinkDoors(const std::vector<DoorDecoration*>& doors) {
    for (DoorDecoration* door : doors)
        for (DoorDecoration* other : doors)
            if (other != door) door->closeOnOpen.emplace_back(other);
}

LightDecoration* BuildLight(engine::Object& parent, const LightDef& def) {
    engine::Object* o = parent.CreateChild(DecorationName("Light", def.roomId, def.index));
    o->transform.SetLocalPosition(def.position);
    engine::Object* on = Picture(*o, "On", std::string(DECOR) + "glow.svg", {0, -0.6f, 0}, "Effects");
    // The scale equals the wanted diameter, which relies on the glow picture being one world unit
    // wide. The size 3.6 thus becomes a scale of 3.6 in x and y.
    on->transform.SetLocalScale({def.glowSize, def.glowSize, 1});
    // An empty object: the unlit lamp is already part of the room picture, so there is nothing to
    // draw when the light is off.
    engine::Object* off = o->CreateChild("Off");
    auto* light = o->AddComponent<LightDecoration>();
    light->on = on;
    light->off = off;
    TapBox(o, {1.6f, 1.0f}, {0, 0.2f}, light, &LightDecoration::OnTouch);
    return light;
}

// The parent may be the room or a door's open picture, and `position` is local to whichever it is.
// The bowl's centre is raised by 0.85 and the 1.7 high tap box is centred there, so the box starts
// exactly at `position`. The fountain's order 2 puts it over the bowl's 1.
ToiletDecoration* BuildToilet(engine::Object& parent, const std::string& roomId, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("Toilet", roomId, 0));
    o->transform.SetLocalPosition(position);
    Picture(*o, "Bowl", std::string(DECOR) + "toilet.svg", {0, 0.85f, 0}, "Default", 1);
    auto* toilet = o->AddComponent<ToiletDecoration>();
    toilet->fountainAnimation = Rig(*o, "Fountain", "rigs/decor_fountain", {-0.04f, 0.82f, 0}, "Default", 2);
    TapBox(o, {1.3f, 1.7f}, {0, 0.85f}, toilet, &ToiletDecoration::OnTouch);
    return toilet;
}

WatertapDecoration* BuildWatertap(engine::Object& parent, const std::string& roomId, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("WaterTap", roomId, 0));
    o->transform.SetLocalPosition(position);
    auto* tap = o->AddComponent<WatertapDecoration>();
    tap->waterAnimation = Rig(*o, "Water", "rigs/decor_tap", {0, 0, 0}, "Default", 1);
    // The box is centred to the right of the spout and covers x from -0.3 to 0.9, so a tap beside
    // the water counts as well.
    TapBox(o, {1.2f, 1.2f}, {0.3f, 0.1f}, tap, &WatertapDecoration::OnTouch);
    return tap;
}

RandomItemDecoration* BuildRandomItem(engine::Object& parent, const RandomItemDef& def) {
    engine::Object* o = parent.CreateChild(DecorationName("RandomItem", def.roomId, def.index));
    o->transform.SetLocalPosition(def.position);
    auto* random = o->AddComponent<RandomItemDecoration>();
    for (size_t i = 0; i < def.pictures.size(); ++i) {
        // Named after its picture, so the dump tells which one shows ("item=bed_teddy").
        const std::string& path = def.pictures[i];
        // The name is what follows the last slash: "house/decor/bed_teddy" gives "bed_teddy".
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        engine::Object* item = Picture(*o, path.substr(path.find_last_of('/') + 1), path + ".svg", {0, 0, 0});
        const engine::Vec2 size = item->GetComponent<engine::SpriteRenderer>()->WorldSize();
        // The height is known only once the sprite is loaded, so the item is made at the origin
        // and then raised by half of it. A picture 1.2 high moves to y 0.6 and its bottom edge
        // rests on `position`, whatever the sizes of the others.
        item->transform.SetLocalPosition({0, size.y / 2, 0});
        random->items.emplace_back(item);
    }
    // Runs after the loop, so that the component wakes with its full list of items.
    random->Awake();
    return random;
}

// The mouse gets no tap box; its component is given the skeleton and nothing else.
MouseDecoration* BuildMouse(engine::Object& parent, const std::string& roomId, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("Mouse", roomId, 0));
    o->transform.SetLocalPosition(position);
    auto* mouse = o->AddComponent<MouseDecoration>();
    mouse->mouseAnimation = Rig(*o, "Skeleton", "rigs/decor_mouse", {0, 0, 0}, "Default", 1);
    return mouse;
}

// Two nested objects: the base with the sleeve stays put, and the ramp inside it carries the
// column, the platform and the tap box. The base is lowered by TOP_POSITION and the ramp raised by
// the same amount, so the platform starts at `position`. Were TOP_POSITION 2 and y -1, the base
// would be at -3 and the ramp back at -1.
LiftingRampDecoration* BuildLiftingRamp(engine::Object& parent, const std::string& roomId, engine::Vec3 position) {
    engine::Object* base = parent.CreateChild(DecorationName("LiftingRampBase", roomId, 0));
    base->transform.SetLocalPosition({position.x, position.y - LiftingRampDecoration::TOP_POSITION, position.z});
    // The sleeve the column slides into stands on the base, in front of the column.
    Picture(*base, "Sleeve", std::string(DECOR) + "ramp_sleeve.svg", {0, -0.33f, 0}, "Default", 2);
    engine::Object* o = base->CreateChild(DecorationName("LiftingRamp", roomId, 0));
    o->transform.SetLocalPosition({0, LiftingRampDecoration::TOP_POSITION, 0});
    // The platform's top edge at the object's origin, its column hanging down into the sleeve.
    Picture(*o, "Column", std::string(DECOR) + "ramp_column.svg", {0, -0.76f, 0}, "Default", 1);
    // Column 1, sleeve 2 and platform 3 is the drawing order: the column slides behind the sleeve
    // while the platform stays in front of both. Column and platform share one offset and must be
    // moved together.
    Picture(*o, "Platform", std::string(DECOR) + "ramp_platform.svg", {0, -0.76f, 0}, "Default", 3);
    auto* ramp = o->AddComponent<LiftingRampDecoration>();
    TapBox(o, {3.9f, 0.9f}, {0, -0.2f}, ramp, &LiftingRampDecoration::OnTouch);
    return ramp;
}

TruckDoorDecoration* BuildTruckDoor(engine::Object& parent, const std::string& roomId, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("TruckDoor", roomId, 0));
    o->transform.SetLocalPosition(position);
    auto* door = o->AddComponent<TruckDoorDecoration>();
    door->spine = Rig(*o, "Skeleton", "rigs/decor_truck_door", {0, 0, 0}, "Default", 1);
    // The box hangs from the origin: 5.75 high and centred at -2.875, it runs from 0 down to
    // -5.75, below the opening's top edge.
    TapBox(o, {5.2f, 5.75f}, {0, -2.875f}, door, &TruckDoorDecoration::OnTouched);
    return door;
}

VehicleIdleTouchDecoration* BuildVehicleIdleTouch(engine::Object& parent, const VehicleIdleTouchDef& def) {
    engine::Object* o = parent.CreateChild(DecorationName("VehicleIdleTouch", def.roomId, 0));
    o->transform.SetLocalPosition(def.position);
    auto* touch = o->AddComponent<VehicleIdleTouchDecoration>();
    touch->spine = Rig(*o, "Siren", "rigs/decor_siren", {0, 0, 0}, "Characters", 5);
    touch->sounds = def.sounds;
    touch->activeDuration = def.activeDuration;
    touch->spineAnimationActiveId = "siren";
    touch->spineAnimationIdleId = "rest";
    // Both points are in the parent's coordinates, but the collider wants an offset from this
    // object. With the light at (2, 1) and the touch centre at (3, -1) the offset is (1, -2).
    const engine::Vec3 c = def.touchCentre - def.position;
    TapBox(o, def.touchSize, {c.x, c.y}, touch, &VehicleIdleTouchDecoration::OnTouch);
    return touch;
}

// Lamps are laid out row by row from the top left, x growing with the column and y falling with
// the row. With the default spacing the last lamp of row 1 is at (0.99, -0.52). Zero rows or
// columns give a panel without lamps. No tap box is added.
ButtonsDecoration* BuildButtons(engine::Object& parent, const ButtonsDef& def) {
    static const char* const COLOURS[] = {"coral", "yellow", "mint", "sky"};
    engine::Object* o = parent.CreateChild(DecorationName("Buttons", def.roomId, def.index));
    o->transform.SetLocalPosition(def.position);
    auto* panel = o->AddComponent<ButtonsDecoration>();
    for (int r = 0; r < def.rows; ++r)
        for (int c = 0; c < def.columns; ++c) {
            // Numbers start at 1 and run along the rows: with four columns, row 1, column 2 is
            // "Lamp7". The colour moves on by one in each row, so row 0 starts with coral and row
            // 1 with yellow. The 4 has to match the length of COLOURS.
            engine::Object* lamp = Picture(*o, "Lamp" + std::to_string(r * def.columns + c + 1),
                                           std::string(DECOR) + "lamp_lit_" + COLOURS[(r + c) % 4] + ".svg",
                                           {c * def.spacing.x, -r * def.spacing.y, 0}, "Default", 1);
            // Lamps start hidden, so the panel in the room picture looks unlit until the component
            // shows some.
            lamp->SetActive(false);
            panel->items.emplace_back(lamp);
        }
    return panel;
}

ScreensDecoration* BuildScreens(engine::Object& parent, const std::string& roomId, int index, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("Screens", roomId, index));
    o->transform.SetLocalPosition(position);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = 1;
    auto* screens = o->AddComponent<ScreensDecoration>();
    for (const char* kind : {"bone", "hand", "heart", "tooth"})
        screens->sprites.push_back(engine::Sprite::FromPath(std::string(DECOR) + "screen_" + kind + ".svg"));
    // The first picture is set at once, so the monitor is not blank before the component makes its
    // first change. The list must be filled by then, as front() needs an element.
    renderer->sprite = screens->sprites.front();
    screens->image = renderer;
    screens->idleDurationMin = 1.5f;
    screens->idleDurationMax = 3.0f;
    screens->activityDurationMin = 1.0f;
    screens->activityDurationMax = 2.5f;
    screens->frameDuration = 0.6f;
    return screens;
}

DecorationCharacterController* BuildDuck(engine::Object& parent, const DuckDef& def) {
    engine::Object* o = parent.CreateChild(DecorationName("DecorationCharacter", def.roomId, def.index));
    o->transform.SetLocalPosition(def.position);
    o->transform.SetLocalScale({def.scale, def.scale, 1});
    DecorationCharacterController* duck = nullptr;
    if (def.squeaks) {
        auto* withAudio = o->AddComponent<DecorationCharacterControllerWithAudio>();
        // The version with audio takes its touch animations paired with sounds, the silent one a
        // plain list of names. The two lists should offer the same animations. "spin" is paired
        // with None, so it has no sound even on a duck that squeaks.
        withAudio->touchAnimationSoundPairs = {{"squeak", AudioId::PrankTriggerRubberDuck},
                                               {"hop", AudioId::PrankTriggerRubberDuck},
                                               {"spin", AudioId::None}};
        duck = withAudio;
    } else {
        duck = o->AddComponent<DecorationCharacterController>();
        duck->touchAnimationNames = {"squeak", "hop", "spin"};
    }
    // Shared by both versions through the base pointer, which also lets TapBox deduce one type
    // from the component and the method.
    duck->idleAnimationNames = {"idle-bob", "idle-look"};
    duck->skeletonAnimation = Rig(*o, "Skeleton", "rigs/decor_duck", {0, 0, 0}, "Default", 2);
    TapBox(o, {1.0f, 0.9f}, {0, 0.4f}, duck, &DecorationCharacterController::OnTouch);
    return duck;
}

SimpleCharacterController* BuildSwimmingDuck(engine::Object& parent, const std::string& roomId, int index, engine::Vec3 position) {
    engine::Object* o = parent.CreateChild(DecorationName("SimpleCharacter", roomId, index));
    o->transform.SetLocalPosition(position);
    auto* duck = o->AddComponent<SimpleCharacterController>();
    duck->animationNames = {"swim", "idle-bob"};
    duck->skeletonAnimation = Rig(*o, "Skeleton", "rigs/decor_duck", {0, 0, 0}, "Default", 2);
    // A tap goes straight to the step that starts the next animation, so there is no separate list
    // of touch animations as in BuildDuck.
    TapBox(o, {1.0f, 0.9f}, {0, 0.4f}, duck, &SimpleCharacterController::StartNextAnimationLoop);
    return duck;
}

}  // namespace content
