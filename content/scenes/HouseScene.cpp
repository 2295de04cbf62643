/*
 * Turns the house layout into scene objects in a single pass: root and camera first, then sky,
 * building and rooms, then what stands inside the rooms, and last the canvas, alarm and hidden
 * objects. BuildHouseFromLayout drives the helpers and hands them the shared state: layout node,
 * room map, house view, camera controller and camera depth. The order matters, because radio,
 * decorations and vehicles are placed through the room map, and vehicles look up decorations by
 * name that BuildRoom has already made. A field missing from the layout falls back to
 * HouseSceneDefaults, to the component's own initial value or to a literal at the place of use.
 */
#include "content/scenes/HouseScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/prefabs/DecorationLayout.h"
#include "content/scenes/HouseAlarm.h"
#include "content/scenes/HouseHiddenObjects.h"
#include "content/scenes/HouseMiniGameEntrances.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/AspectRatioWidthScaler.h"
#include "game/core/CheckFramework.h"
#include "game/core/Configuration.h"
#include "game/core/EnumExtensions.h"
#include "game/core/SceneNames.h"
#include "game/house/ambient/AreaAudibility.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/ambient/CloudMover.h"
#include "game/house/rooms/DynamicFloorsView.h"
#include "game/house/buttons/HouseButtonsUIView.h"
#include "game/house/characters/BossCharacterController.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/vehicles/HeliSpineController.h"
#include "game/house/vehicles/HouseBoatController.h"
#include "game/house/vehicles/HouseHelicopterController.h"
#include "game/house/vehicles/HouseTruckController.h"
#include "game/house/vehicles/TruckDoorDecoration.h"
#include "game/house/vehicles/TruckSpineController.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"
#include "game/house/visit/HouseView.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/house/rooms/PulsingHighlight.h"
#include "game/house/rooms/RoomId.h"
#include "game/house/rooms/RoomView.h"
#include "game/house/visit/SkyBackgroundView.h"
#include "game/house/ambient/SkyMoverView.h"
#include "game/house/camera/SwipeControllerHouse.h"
#include "game/house/camera/TouchableCameraNode.h"
#include "game/house/tutorial/TutorialZoomOutButtonView.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "game/ui/TouchFollower.h"
#include "game/ui/TouchTrigger.h"
#include "mvc/Context.h"
#include "game/house/ambient/Bob.h"
#include "game/house/buttons/ZoomOutHintNudge.h"
#include "game/house/decorations/RadioNotes.h"
#include "game/house/visit/CoverCameraView.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// Packs a colour as 0xRRGGBB and drops its alpha. For example (0.5, 0, 1) gives 128, 0 and 255,
// which is 0x8000FF.
uint32_t Rgb(engine::Color c) {
    // The clamp keeps a channel within its 8 bits: 1.2 would otherwise become 306 and spill into
    // the neighbouring channel, and a negative float has no defined conversion to an unsigned
    // type. Adding 0.5 rounds to the nearest value instead of cutting off.
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Returns the renderer so that callers can still change it, as BuildDecorations does with the flip
// and the pivot.
engine::SpriteRenderer* Picture(Object* o, const std::string& picture, const std::string& layer, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(picture);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

// The enumeration value named `name` (the entry's "id"); false, with the entry reported, for an
// unknown name.
template <class E>
bool ReadId(const LayoutNode& entry, const std::string& name, E& out) {
    // The conversion reports an unknown name by throwing; turning that into false lets the caller
    // skip one bad entry and go on with the rest of the list. On false `out` has not been
    // assigned, and callers pass an uninitialised variable, so they must not read it then.
    try {
        out = EnumExtensions::ToEnum<E>(name);
        return true;
    } catch (const std::exception&) {
        // E{} is just a value to select the overload of EnumInfoOf; its content plays no part.
        engine::Log::Error("[HouseScene] {0}: {1}.id: unknown {2} '{3}'", entry.file(), entry.path(), EnumInfoOf(E{}).typeName, name);
        return false;
    }
}

// The house's look where 05_House.json leaves a field out (the camera's drag and the highlight's
// pulse are their components' members): these numbers and pictures stand here alone.
struct HouseSceneDefaults {
    engine::Color background = engine::Color::FromHex(0x9FD8F5);
    // Depth grows away from the viewer: camera nodes at -10, room interiors at 0, room touch areas
    // at 0.5, the drag area at 1, clouds at 15 and the sky at 20. A new object has to fit into
    // this sequence.
    float cameraDepth = -10;
    Vec2 roomSize{19.2f, 10.8f};
    // Half of the default room height of 10.8.
    float roomNodeSize = 5.4f;
    const char* highlightPicture = "house/room_highlight";
    float skyDepth = 20;
    const char* radioRoom = "reception";
    const char* radioPicture = "house/radio";
    const char* radioNote = "house/radio_note";
    float fadeDuration = 0.3f;
    float zoomOutDuration = 1.0f;
    // A corner button: the top left corner, 36 from its edges.
    Vec2 buttonAnchor{0, 1};
    Vec2 buttonPivot{0, 1};
    // y grows upwards, so with anchor and pivot both at the top left a y of -36 moves the button
    // down from the top edge.
    Vec2 buttonAt{36, -36};
    Vec2 buttonSize{150, 150};
};

// The z of `position` is ignored and replaced by `depth`. The position is set in world space, so a
// node under a room and one under the house root share the same camera depth.
CameraNode* AddNode(Object* parent, const std::string& name, Vec3 position, float size, float depth) {
    Object* o = parent->CreateChild(name);
    o->transform.SetPosition({position.x, position.y, depth});
    auto* node = o->AddComponent<CameraNode>();
    node->cameraSize = size;
    return node;
}

// A bundle of plain pointers used while the house is being built; it frees nothing, so copying it
// into the room map is harmless to the objects.
struct Room {
    Object* root = nullptr;
    Object* content = nullptr;
    RoomId* id = nullptr;
    CameraNode* node = nullptr;
};

// One room: its interior, its content, its hint frame, its touch area and its camera node.
Room BuildRoom(Object* floors, const LayoutNode& entry, const LayoutNode& layout, CameraControllerHouseView* controller, float depth) {
    Room room;
    // The id does several jobs: it names the room's object, its touch area and its ambient group,
    // forms the default picture path and becomes the key of the room map.
    std::string id = entry.RequiredString("id", "room");
    room.root = floors->CreateChild(id);
    // Must come before the camera node is added further down, since that node takes the world
    // position the room has at that moment.
    room.root->transform.SetLocalPosition(entry.RequiredVec2("position", {0, 0}));
    room.id = room.root->AddComponent<RoomId>();
    room.id->id = id;

    Object* interior = room.root->CreateChild("Interior");
    // Without a "picture" field the path follows from the id: "reception" gives
    // "house/rooms/reception".
    Picture(interior, entry.String("picture", "house/rooms/" + id), "Default", 0);

    room.content = room.root->CreateChild("Content");
    // Starts inactive and is handed to RoomView below as its lockedItems. What later builders put
    // into the room, such as the radio and the vehicles, hangs under this object and is therefore
    // inactive along with it.
    room.content->SetActive(false);
    BuildRoomDecorations(*room.content, id, entry);
    BuildAmbient(*room.content, "Ambient_" + id, entry);
    BuildBackgroundAudio(*room.content, entry);

    // The highlight's look is read from the layout's root and not from the room's entry, so all
    // rooms share it.
    LayoutNode highlightLayout = layout.Child("highlight");
    Object* highlight = room.root->CreateChild("Highlight");
    highlight->transform.SetLocalPosition({0, 0, -0.2f});
    Picture(highlight, highlightLayout.String("picture", HouseSceneDefaults{}.highlightPicture), "Effects", 0);
    auto* pulse = highlight->AddComponent<PulsingHighlight>();
    // Passing the component's present value as the fallback leaves it unchanged when the layout
    // has no such field. The same pattern is used for the camera, the sky margin and the rocking
    // pictures.
    pulse->period = highlightLayout.Float("period", pulse->period);
    pulse->minAlpha = highlightLayout.Float("minAlpha", pulse->minAlpha);

    LayoutNode roomLayout = layout.Child("room");
    // The room's own sounds are as loud as the room is in view.
    room.content->AddComponent<AreaAudibility>()->size = roomLayout.Vec2("size", HouseSceneDefaults{}.roomSize);
    Object* touch = room.root->CreateChild("RoomTouch_" + id);
    // Behind the room's content, so a tap on a door or a person reaches it and not the room.
    touch->transform.SetLocalPosition({0, 0, 0.5f});
    // Reads the same "size" as the audibility above, so changing it in the layout alters both the
    // tappable area and the area that decides how loud the room is.
    touch->AddComponent<engine::BoxCollider2D>()->SetSize(roomLayout.Vec2("size", HouseSceneDefaults{}.roomSize));
    auto* trigger = touch->AddComponent<TouchTrigger>();
    auto* touchable = touch->AddComponent<TouchableCameraNode>();

    // The node is centred on the room by taking the root's world position, as AddNode expects
    // world coordinates.
    room.node = AddNode(room.root, "CameraNode", room.root->transform.position(), roomLayout.Float("nodeSize", HouseSceneDefaults{}.roomNodeSize), depth);
    touchable->cameraController = controller;
    touchable->cameraNode = room.node;
    // The handler holds a Ref and tests it, so a touch that arrives after the component is gone
    // does nothing. The connection is released and not stored, so no code here disconnects it
    // later.
    trigger->onTouchEvent.Connect([t = engine::Ref<TouchableCameraNode>(touchable)] {
        if (t) t->OnTouched();
    }).Release();

    auto* view = room.root->AddComponent<RoomView>();
    // The highlight is not among the locked items: it hangs beside the content under the room's
    // root, so it can be shown while the content is inactive.
    view->lockedItems = {room.content};
    view->highlight = highlight;
    return room;
}

void BuildBuilding(Object* house, const LayoutNode& layout, const std::set<std::string>& only) {
    Object* building = house->CreateChild("Building");
    for (const LayoutNode& piece : layout.List("building")) {
        // An empty set means no filter. Otherwise a piece is built just when its name is in the
        // set, so pieces that a smaller house wants need distinct names in the layout.
        if (!only.empty() && !only.count(piece.RequiredString("name", "Piece"))) continue;
        Object* o = building->CreateChild(piece.RequiredString("name", "Piece"));
        o->transform.SetLocalPosition(piece.Vec3("position", {0, 0, 0}));
        Picture(o, piece.RequiredString("picture", ""), piece.String("layer", "Default"), piece.Int("order", 0));
    }
}

void BuildSkies(Object* house, const LayoutNode& layout, engine::Camera* camera) {
    LayoutNode skies = layout.Child("skies");
    Object* skyRoot = house->CreateChild("Sky");
    skyRoot->transform.SetLocalPosition({0, 0, skies.Float("depth", HouseSceneDefaults{}.skyDepth)});
    auto* follow = skyRoot->AddComponent<ObjectFollower>();
    // Following is switched on for x and y; the sky's distance comes from the local position set
    // above.
    follow->x = follow->y = true;
    follow->target = camera->object();
    auto* cover = skyRoot->AddComponent<CoverCameraView>();
    cover->camera = camera;
    cover->margin = skies.Float("margin", cover->margin);
    auto* view = skyRoot->AddComponent<SkyBackgroundView>();
    for (const LayoutNode& entry : skies.List("list")) {
        std::string name = entry.RequiredString("id", "Blue");
        SkyBackgroundId id;
        // A sky with an unknown id is left out before any object is created for it, and `id` is
        // not read in that case.
        if (!ReadId(entry, name, id)) continue;
        Object* container = skyRoot->CreateChild("Sky_" + name);
        Picture(container, entry.RequiredString("picture", ""), "Background", 0);
        // All skies start hidden, so none shows until one is activated. The view receives each as
        // a pair of id and container; a repeated id would simply add a second pair.
        container->SetActive(false);
        view->backgrounds.push_back({id, container});
    }
}

// The clouds that cross the sky again and again, and the balloon and birds that drift by once.
void BuildSkyMovers(Object* house, const LayoutNode& layout) {
    Object* movers = house->CreateChild("SkyMovers");
    // In front of the sky, whose default depth is 20, and behind the rooms at 0.
    movers->transform.SetLocalPosition({0, 0, 15});
    BuildClouds(*movers, layout);
    for (const LayoutNode& entry : layout.List("skyMovers")) {
        Object* o = movers->CreateChild(entry.RequiredString("name", "Mover"));
        float scale = entry.Float("scale", 1);
        o->transform.SetLocalScale({scale, scale, 1});
        o->transform.SetLocalPosition(entry.RequiredVec2("position", {0, 0}));
        auto* mover = o->AddComponent<SkyMoverView>();
        // The two speed fields are ranges, not directions: x holds the minimum and y the maximum.
        // A "speedX" of (0.2, 0.5) gives xSpeedMin 0.2 and xSpeedMax 0.5, while "offset" is an
        // ordinary x and y pair.
        Vec2 offset = entry.Vec2("offset", {0, 0}), speedX = entry.Vec2("speedX", {0, 0}), speedY = entry.Vec2("speedY", {0, 0});
        mover->xOffset = offset.x;
        mover->yOffset = offset.y;
        mover->xSpeedMin = speedX.x;
        mover->xSpeedMax = speedX.y;
        mover->ySpeedMin = speedY.x;
        mover->ySpeedMax = speedY.y;
        // Order 1 draws movers above the sky pictures, which use order 0 in the same layer.
        Picture(o, entry.RequiredString("picture", ""), "Background", 1)->flipX = entry.Bool("flipX", false);
    }
}

// Pictures that live in a room's content (the boat in its berth), some of them rocking.
void BuildDecorations(const LayoutNode& layout, const std::map<std::string, Room>& rooms) {
    for (const LayoutNode& entry : layout.List("decorations")) {
        auto it = rooms.find(entry.RequiredString("room", ""));
        // A room missing from the map is passed over without a message, which is the normal case
        // in a house built from some of the rooms.
        if (it == rooms.end()) continue;
        Object* o = it->second.content->CreateChild(entry.RequiredString("name", "Decoration"));
        // Depths inside a room step towards the camera: highlight -0.2, these pictures -0.3, the
        // boss's little boat -0.4, vehicles -0.5 and the radio -1. A tappable object placed
        // farther back than another may be covered by it.
        o->transform.SetLocalPosition(Vec3(entry.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.3f});
        engine::SpriteRenderer* sr = Picture(o, entry.RequiredString("picture", ""), "Characters", 0);
        sr->flipX = entry.Bool("flipX", false);
        // Without a "pivot" field the sprite keeps the pivot it was loaded with.
        sr->sprite.pivot = entry.Vec2("pivot", sr->sprite.pivot);
        LayoutNode bob = entry.Child("bob");
        // No "bob" object in the entry means that the picture stays still; an empty one rocks it
        // with the component's own height and period.
        if (bob.IsObject()) {
            auto* rock = o->AddComponent<Bob>();
            rock->height = bob.Float("height", rock->height);
            rock->period = bob.Float("period", rock->period);
        }
    }
}

void BuildRadio(const LayoutNode& radio, const std::map<std::string, Room>& rooms, HouseView* house) {
    const HouseSceneDefaults defaults;
    auto it = rooms.find(radio.String("room", defaults.radioRoom));
    if (it == rooms.end()) return;
    Object* o = it->second.content->CreateChild("Radio");
    o->transform.SetLocalPosition(Vec3(radio.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -1});
    engine::SpriteRenderer* sr = Picture(o, radio.String("picture", defaults.radioPicture), "Characters", 0);
    Vec2 size = sr->sprite.NativeSize();
    // The touch area follows the picture's size. A picture without a width, for instance one that
    // has no image, gets a fixed 1.4 by 1.0 so that the radio can still be tapped.
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size.x > 0 ? size : Vec2{1.4f, 1.0f});
    auto* notes = o->AddComponent<RadioNotes>();
    notes->notePicture = radio.String("note", defaults.radioNote);
    auto* trigger = o->AddComponent<TouchTrigger>();
    // The two targets are checked separately, so the notes can play without a house view and the
    // music can switch without the notes.
    trigger->onTouchEvent.Connect([h = engine::Ref<HouseView>(house), n = engine::Ref<RadioNotes>(notes)] {
        if (n) n->Play();
        if (h) h->OnSwitchBackgroundMusic();
    }).Release();
}

// A way point at a world position.
CharacterMovementPosition* WayPoint(Object* parent, const std::string& name, Vec2 at) {
    Object* o = parent->CreateChild(name);
    o->transform.SetPosition(at);
    return o->AddComponent<CharacterMovementPosition>();
}

// The vehicle's skeleton on a child "Skeleton", mirrored for a vehicle that faces left.
engine::SkeletonAnimation* VehicleRig(Object* vehicle, const LayoutNode& entry) {
    Object* o = vehicle->CreateChild("Skeleton");
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>(entry.RequiredString("rig", ""));
    auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
    renderer->sortingLayerName = "Characters";
    renderer->sortingOrder = 1;
    // Runs before the mirroring and before the rig is returned, so callers receive an initialised
    // skeleton; the helicopter's state is set right after this call.
    skeleton->Initialize();
    skeleton->SetFlipX(entry.Bool("flipX", false));
    return skeleton;
}

// A decoration of the vehicle's room named by the entry's field `field` (none without it).
template <class C>
C* RoomDecoration(Object* content, const LayoutNode& entry, const char* field) {
    // Null has two meanings here: an entry without the field simply has no such decoration and
    // stays silent, while a name that leads nowhere is reported below. Callers store the null in
    // both cases.
    std::string name = entry.String(field, "");
    if (name.empty()) return nullptr;
    Object* o = content->FindChild(name);
    // An absent object and an object without the wanted component end up as the same null, and one
    // message covers both.
    C* component = o ? o->GetComponent<C>() : nullptr;
    if (!component) engine::Log::Error("[HouseScene] {0}.{1}: no decoration '{2}' in the room", entry.path(), field, name);
    return component;
}

// The point in a vehicle its driver hops to ("seat", vehicle units; none without it).
Object* Seat(Object* vehicle, const LayoutNode& entry) {
    if (!entry.Has("seat")) return nullptr;
    // A child of the vehicle, so the seat moves along with it.
    Object* seat = vehicle->CreateChild("Seat");
    seat->transform.SetLocalPosition(Vec3(entry.Vec2("seat", {0, 0})));
    return seat;
}

// True when a mission scene exists for the vehicle (or the configuration is not loaded): only
// such vehicles are launched by the house.
bool HasMission(MissionVehicleId id) {
    Configuration* configuration = mvc::FindInContext<Configuration>();
    // An empty mission map counts as not knowing, so all vehicles stay launchable. Once the map
    // has entries, a vehicle needs at least one scene that names it.
    if (!configuration || configuration->mission.idMissionSceneMap.empty()) return true;
    for (auto& [sceneId, scene] : configuration->mission.idMissionSceneMap)
        if (scene.vehicle == id) return true;
    return false;
}

// The vehicles of the house, each parked in its room's content, and their nodes and way points.
// The drivers, the truck's door and idle-touch decoration are the room's decorations, built before.
void BuildVehicles(Object* houseRoot, const LayoutNode& layout, const std::map<std::string, Room>& rooms, HouseView* house, float depth,
                   const HouseBuildOptions& options) {
    for (const LayoutNode& entry : layout.List("vehicles")) {
        std::string idName = entry.RequiredString("id", "None");
        MissionVehicleId id;
        if (!ReadId(entry, idName, id)) continue;
        // This name, and not the id, is the key for options.vehicles and options.parking. A truck
        // entry without a "name" is found there as "Vehicle_Truck".
        std::string name = entry.String("name", "Vehicle_" + idName);
        if (!options.vehicles.empty() && !options.vehicles.count(name)) continue;
        auto parked = options.parking.find(name);
        // Parking replaces both the room and the position. With parking {"reception", 2, -1} the
        // vehicle stands at (2, -1) in the reception, and the entry's own "room" and "position"
        // are not even read.
        auto it = rooms.find(parked != options.parking.end() ? parked->second.room : entry.RequiredString("room", ""));
        // Also skips a vehicle whose room was left out of a smaller house, before any of its nodes
        // or way points are created.
        if (it == rooms.end()) continue;
        Vec2 position = parked != options.parking.end() ? Vec2{parked->second.x, parked->second.y} : entry.RequiredVec2("position", {0, 0});
        Object* content = it->second.content;
        // Parked away from its room it has no driver, door or idle decoration there.
        const bool parkedElsewhere = parked != options.parking.end();
        Object* vehicle = content->CreateChild(name);
        vehicle->transform.SetLocalPosition(Vec3(position) + Vec3{0, 0, -0.5f});

        LayoutNode zoom = entry.Child("zoomInNode");
        // Hangs under the house root at a world position, so the vehicle's movement does not carry
        // it along. Parking the vehicle elsewhere does not shift it either.
        CameraNode* node = AddNode(houseRoot, name + "ZoomInNode", zoom.RequiredVec2("position", {0, 0}), zoom.Float("size", 5.4f), depth);

        HouseVehicleController* controller = nullptr;
        if (id == MissionVehicleId::Truck) {
            auto* truck = vehicle->AddComponent<HouseTruckController>();
            auto* spine = vehicle->AddComponent<TruckSpineController>();
            spine->skeletonAnimation = VehicleRig(vehicle, entry);
            truck->spineController = spine;
            truck->truckContainer = vehicle;
            // Created under the house root, because a target that belonged to the truck would move
            // away with it.
            Object* off = houseRoot->CreateChild(name + "OffScreen");
            off->transform.SetPosition(entry.RequiredVec2("offScreen", {-60, 0}));
            truck->offScreenPosition = off;
            // When the truck is parked elsewhere the lookup is skipped altogether; searching the
            // other room would log an error for a decoration that is not expected there.
            truck->driver = parkedElsewhere ? nullptr : RoomDecoration<DriverCharacterController>(content, entry, "driver");
            truck->driverSeat = Seat(vehicle, entry);
            truck->door = parkedElsewhere ? nullptr : RoomDecoration<TruckDoorDecoration>(content, entry, "door");
            if (auto* idle = parkedElsewhere ? nullptr : RoomDecoration<VehicleIdleTouchDecoration>(content, entry, "idleTouch")) {
                // Its light sits on the truck's roof: it leaves with the truck.
                idle->object()->SetParent(vehicle, true);
                truck->idleTouchDecoration = idle;
            }
            controller = truck;
        } else if (id == MissionVehicleId::Helicopter) {
            auto* heli = vehicle->AddComponent<HouseHelicopterController>();
            auto* spine = vehicle->AddComponent<HeliSpineController>();
            spine->skeletonAnimation = VehicleRig(vehicle, entry);
            spine->SetState(HeliSpineController::State::Stand);
            heli->spineController = spine;
            heli->container = vehicle;
            // The helicopter's two points are given in world coordinates, unlike the boss's jump
            // points of the boat, which are relative to the room.
            heli->heliUp = WayPoint(houseRoot, name + "Up", entry.RequiredVec2("up", {0, 0}));
            heli->heliOut = WayPoint(houseRoot, name + "Out", entry.RequiredVec2("out", {0, 0}));
            heli->driver = RoomDecoration<DriverCharacterController>(content, entry, "driver");
            heli->driverSeat = Seat(vehicle, entry);
            heli->idleTouchDecoration = RoomDecoration<VehicleIdleTouchDecoration>(content, entry, "idleTouch");
            controller = heli;
        } else if (id == MissionVehicleId::Boat) {
            auto* boat = vehicle->AddComponent<HouseBoatController>();
            boat->boatContainer = vehicle;
            // The rig hangs on a child, so the controller has two objects to work with: the outer
            // one that holds the boat's place and the inner one that carries the skeleton.
            Object* body = vehicle->CreateChild("Body");
            boat->container = body;
            boat->skeletonAnimation = VehicleRig(body, entry);
            Object* off = houseRoot->CreateChild(name + "OffScreen");
            off->transform.SetPosition(entry.RequiredVec2("offScreen", {60, 0}));
            boat->offScreenPosition = off;
            LayoutNode little = entry.Child("bossBoat");
            // A sibling of the boat in the room's content and not its child, so it stays behind
            // when the boat leaves.
            Object* bossBoat = content->CreateChild("BossBoat");
            bossBoat->transform.SetLocalPosition(Vec3(little.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.4f});
            Object* hull = bossBoat->CreateChild("Hull");
            Picture(hull, little.RequiredString("picture", ""), "Characters", 3);
            hull->transform.SetLocalPosition(Vec3(little.Vec2("hull", {0, 0})));
            // The rocking is put on the hull, which leaves the position of the outer object free
            // for the controller.
            hull->AddComponent<Bob>()->height = 0.06f;
            boat->bossBoatContainer = bossBoat;
            // The jump points are written relative to the room's centre, but WayPoint takes world
            // positions. For a room at (19.2, 0), a "bossJumpOff" of (2, -3) ends up at (21.2,
            // -3).
            const Vec3 centre = content->transform.position();
            const Vec2 roomCentre{centre.x, centre.y};
            boat->bossJumpOff = WayPoint(houseRoot, name + "BossJumpOff", roomCentre + entry.RequiredVec2("bossJumpOff", {0, 0}));
            boat->bossJumpTo = WayPoint(houseRoot, name + "BossJumpTo", roomCentre + entry.RequiredVec2("bossJumpTo", {0, 0}));
            // The boss may live in a different room from the boat. If that room is not built,
            // boat->boss is left as it is and nothing is logged; if the room exists but the named
            // decoration does not, RoomDecoration reports it.
            auto boss = rooms.find(entry.RequiredString("bossRoom", "reception"));
            if (boss != rooms.end()) boat->boss = RoomDecoration<BossCharacterController>(boss->second.content, entry, "boss");
            controller = boat;
        } else {
            // Any other id gets the base controller, with no rig, driver or way points.
            controller = vehicle->AddComponent<HouseVehicleController>();
        }
        // A vehicle without a mission is still built and stands in its room; it is merely not
        // registered with the house view, together with its zoom node.
        if (HasMission(id)) house->vehicles.push_back({id, controller, node});
    }
}

FadeableCanvasGroup* CornerButton(Object* canvas, const std::string& name, const LayoutNode& entry, float fadeDuration, std::function<void()> onClick) {
    const HouseSceneDefaults defaults;
    Object* button = UiRect(canvas, name, entry.Vec2("anchor", defaults.buttonAnchor), entry.Vec2("pivot", defaults.buttonPivot),
                            entry.Vec2("at", defaults.buttonAt), entry.Vec2("size", defaults.buttonSize));
    UiPicture(button, entry.RequiredString("picture", ""));
    UiButton(button, std::move(onClick));
    // Added alongside the fading component because BuildButtons fetches it from the button to set
    // the starting alpha.
    button->AddComponent<engine::CanvasGroup>();
    auto* group = button->AddComponent<FadeableCanvasGroup>();
    group->fadeDuration = fadeDuration;
    return group;
}

// The hand under the zoom-out button, pointing up at it and nudging it now and then.
void BuildZoomOutHint(Object* canvas, FadeableCanvasGroup* zoomOut, const LayoutNode& look) {
    Object* button = zoomOut->object();
    // On the canvas, which is active from the start, so that its mediator comes with the scene.
    auto* view = canvas->AddComponent<TutorialZoomOutButtonView>();
    // The hand's top middle is pinned to the button's bottom middle, so it hangs below. The
    // default offset (30, 10) shifts it 30 to the right and 10 up, which makes it overlap the
    // button's lower edge.
    Object* hint = UiRect(button, "ZoomOutHint", look.Vec2("anchor", {0.5f, 0}), look.Vec2("pivot", {0.5f, 1}), look.Vec2("at", {30, 10}),
                          look.Vec2("size", {126, 182}));
    // The hand overlaps the button, so it must not take part in hit tests; otherwise it would
    // swallow taps meant for the button.
    UiPicture(hint, look.String("picture", "tutorial/hand_up"))->raycastTarget = false;
    hint->AddComponent<ZoomOutHintNudge>();
    // Hidden until activated through hintContainer. As a child of the zoom-out button it also
    // stays invisible for as long as that button is inactive.
    hint->SetActive(false);
    view->hintContainer = hint;
}

void BuildButtons(engine::Scene& scene, const LayoutNode& layout, HouseView* house, CameraControllerHouseView* controller, bool zoomOutHint) {
    Object* canvas = scene.CreateRoot("HouseCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    auto* view = canvas->AddComponent<HouseButtonsUIView>();
    LayoutNode buttons = layout.Child("buttons");
    const HouseSceneDefaults defaults;
    float fade = buttons.Float("fadeDuration", defaults.fadeDuration);
    // Read from the layout's root and not from "buttons", unlike the fade duration above.
    float zoomOutDuration = layout.Float("zoomOutDuration", defaults.zoomOutDuration);
    view->homeButton = CornerButton(canvas, "HomeButton", buttons.Child("home"), fade, [h = engine::Ref<HouseView>(house)] {
        if (h) h->OnHome();
    });
    // The duration is captured by value because this function has long returned when the button is
    // clicked; the controller is held as a Ref and tested for the same reason.
    FadeableCanvasGroup* zoomOut = CornerButton(canvas, "ZoomOutButton", buttons.Child("zoomOut"), fade,
                                                [c = engine::Ref<CameraControllerHouseView>(controller), zoomOutDuration] {
                                                    if (c) c->MoveToOverviewNode(zoomOutDuration);
                                                });
    // Zoomed out at start: the zoom-out button waits hidden and fades in when first shown.
    zoomOut->object()->GetComponent<engine::CanvasGroup>()->alpha = 0;
    zoomOut->object()->SetActive(false);
    view->zoomOutButton = zoomOut;
    if (zoomOutHint) BuildZoomOutHint(canvas, zoomOut, buttons.Child("zoomOutHint"));
}

}  // namespace

// A non-empty options.rooms is what makes the house a partial one; it silences messages about
// left-out rooms and is passed on to the entrances and hidden objects. Building pieces and
// vehicles have their own filters, so restricting the rooms alone still builds all the pieces.
HouseBuilt BuildHouseFromLayout(engine::Scene& scene, const HouseBuildOptions& options) {
    SceneLayout layoutFile = SceneLayout::Load(SceneNames::HOUSE);
    LayoutNode layout = layoutFile.Root();
    HouseBuilt built;

    Object* root = scene.CreateRoot("House");
    built.root = root;
    root->AddComponent<CheckFramework>();
    // A custom factory must return a view, since the camera controller, the vehicles and the
    // button handlers are attached to it below.
    HouseView* house = options.makeHouseView ? options.makeHouseView(root) : root->AddComponent<HouseView>();
    built.view = house;

    LayoutNode cameraLayout = layout.Child("camera");
    const HouseSceneDefaults defaults;
    float depth = cameraLayout.Float("depth", defaults.cameraDepth);
    Object* cameraObject = root->CreateChild("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Rgb(cameraLayout.Color("background", defaults.background));
    cameraObject->AddComponent<AspectRatioWidthScaler>();
    auto* controller = cameraObject->AddComponent<CameraControllerHouseView>();
    controller->mainCamera = camera;
    controller->dragThresholdDistance = layout.Float("dragThresholdDistance", controller->dragThresholdDistance);
    controller->speedDampeningTime = layout.Float("speedDampeningTime", controller->speedDampeningTime);
    // With overrideCamera set, all five camera numbers of the options apply together. A caller
    // that sets just the overview gets vertical limits of 0, not those of the layout.
    controller->cameraYMin = options.overrideCamera ? options.cameraYMin : layout.RequiredFloat("cameraYMin", 0);
    controller->cameraYMax = options.overrideCamera ? options.cameraYMax : layout.RequiredFloat("cameraYMax", 0);
    built.controller = controller;
    auto* swipe = cameraObject->AddComponent<SwipeControllerHouse>();
    swipe->cameraController = controller;
    swipe->cameraPanDuration = layout.Float("cameraPanDuration", swipe->cameraPanDuration);
    house->cameraController = controller;

    LayoutNode overview = layout.Child("overview");
    CameraNode* overviewNode = options.overrideCamera
                                   ? AddNode(root, "OverviewNode", Vec3{options.overviewX, options.overviewY, 0}, options.overviewSize, depth)
                                   : AddNode(root, "OverviewNode", overview.RequiredVec2("position", {0, 0}), overview.RequiredFloat("size", 5.4f), depth);
    controller->overviewNode = overviewNode;
    // Starting at the overview matches BuildButtons, which leaves the zoom-out button hidden at
    // first.
    controller->startingNode = overviewNode;

    // The drag area lies behind everything that can be touched and catches every finger.
    LayoutNode dragLayout = layout.Child("dragArea");
    Object* drag = root->CreateChild("DragArea");
    // The default depth of 1 puts it behind the room touch areas at 0.5, so a tap on a room is not
    // taken by the drag area first.
    drag->transform.SetLocalPosition(dragLayout.Vec3("position", {0, 0, 1}));
    drag->AddComponent<engine::BoxCollider2D>()->SetSize(dragLayout.Vec2("size", {200, 200}));
    auto* follower = drag->AddComponent<TouchFollower>();
    follower->catchAll = true;
    controller->touchFollower = follower;

    BuildSkies(root, layout, camera);
    BuildSkyMovers(root, layout);
    // The same builder as for the rooms, here given the layout's root, so these sounds belong to
    // the house as a whole and not to a room's content.
    BuildBackgroundAudio(*root->CreateChild("BackgroundAudio"), layout);
    BuildBuilding(root, layout, options.buildingPieces);

    Object* floorsObject = root->CreateChild("Floors");
    auto* floors = floorsObject->AddComponent<DynamicFloorsView>();
    std::map<std::string, Room> rooms;
    // Everything from the columns down to the vehicles refers to rooms by id, so this loop has to
    // finish first.
    for (const LayoutNode& entry : layout.RequiredList("rooms")) {
        if (!options.rooms.empty() && !options.rooms.count(entry.RequiredString("id", "room"))) continue;
        Room room = BuildRoom(floorsObject, entry, layout, controller, depth);
        // Ids must be unique: a repeated one would replace the earlier room in all three maps,
        // while the earlier objects would remain in the scene.
        rooms[room.id->id] = room;
        built.roomNodes[room.id->id] = room.node;
        built.roomRoots[room.id->id] = room.root;
    }
    // Separates a room left out on purpose from a mistyped one. With options.rooms = {"reception"}
    // any other id is dropped quietly; with no filter every id passes and roomRef reports those it
    // cannot find.
    auto taken = [&options](const std::string& id) { return options.rooms.empty() || options.rooms.count(id) > 0; };
    auto roomRef = [&rooms, &layoutFile](const std::string& id, const std::string& where) -> engine::Ref<RoomId> {
        auto it = rooms.find(id);
        if (it != rooms.end()) return it->second.id;
        engine::Log::Error("[HouseScene] {0}: {1}: unknown room '{2}'", layoutFile.file(), where, id);
        return {};
    };
    for (const LayoutNode& column : layout.List("columns")) {
        DynamicFloorsView::RoomsColumn c;
        std::string start = column.RequiredString("start", "");
        // The start room decides over the whole column: if it is left out, the column is dropped
        // even when rooms of its stack were built.
        if (!taken(start)) continue;
        c.start = roomRef(start, column.path() + ".start");
        for (const std::string& id : column.Strings("stack"))
            if (taken(id)) c.stack.push_back(roomRef(id, column.path() + ".stack"));
        floors->columns.push_back(std::move(c));
    }
    for (const std::string& id : layout.Strings("preventHiding"))
        if (taken(id)) floors->preventHiding.push_back(roomRef(id, "preventHiding"));

    BuildRadio(layout.Child("radio"), rooms, house);
    BuildDecorations(layout, rooms);
    // Room is private to this source, so the entrances receive a plain map from id to content
    // object.
    std::map<std::string, Object*> roomContents;
    for (const auto& [id, room] : rooms) roomContents[id] = room.content;
    BuildMiniGameEntrances(layout, roomContents, !options.rooms.empty());
    BuildVehicles(root, layout, rooms, house, depth, options);
    BuildButtons(scene, layout, house, controller, options.zoomOutHint);
    // Called after the vehicles exist, as alarmCarriers refers to them by name.
    BuildHouseAlarm(scene, options.alarmCarriers);
    BuildHouseHiddenObjects(scene, floorsObject, options.makeHiddenObjectView, !options.rooms.empty());
    return built;
}

void RegisterHouseScene() {
    // Nothing is built at registration; the builder runs when the registry calls it with a scene.
    // Empty options give the whole house with the layout's camera, the default house view and the
    // zoom-out hint.
    engine::SceneRegistry::Register(SceneNames::HOUSE, [](engine::Scene& scene) { BuildHouseFromLayout(scene, {}); });
}

}  // namespace content
