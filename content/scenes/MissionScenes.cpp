/*
 * Builds a mission scene from its scene layout and registers one builder per mission scene name. A
 * registered builder loads the layout, BuildFrame makes the root, camera and follower, a vehicle
 * builder adds the truck or the helicopter, and FinishFrame adds the parallax planes, bands,
 * destinations and canvas around it. The order matters: the follower, the bands and the
 * destinations take the finished vehicle, and the destinations and the home button take the view.
 * MissionFrame carries the shared objects between these steps. Touch and collision handlers hold
 * an engine::Ref to their component and test it before calling.
 */
#include "content/scenes/MissionScenes.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/prefabs/FinishedMissionPrefab.h"
#include "content/scenes/MissionHeliLocations.h"
#include "content/scenes/MissionCityParts.h"
#include "content/scenes/MissionFireLocations.h"
#include "content/scenes/MissionSceneParts.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/AspectRatioWidthScaler.h"
#include "game/core/CheckFramework.h"
#include "game/core/EnumExtensions.h"
#include "game/core/SceneNames.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/vehicles/HeliSpineController.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/house/vehicles/TruckSpineController.h"
#include "game/house/tutorial/TutorialHideHouseButtonView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/ambient/AnimationWithSound.h"
#include "game/missions/locations/AccidentMissionLocation.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/locations/CatRescueMissionLocation.h"
#include "game/missions/locations/Collision2DTrigger.h"
#include "game/missions/vehicles/MissionHeliController.h"
#include "game/missions/locations/MissionLocation.h"
#include "game/missions/MissionView.h"
#include "game/missions/locations/ParamedicAnimationView.h"
#include "game/missions/scenery/ParallaxScrollingPlane.h"
#include "game/missions/scenery/ParallaxScrollingRoot.h"
#include "game/missions/scenery/SceneryElementSpawner.h"
#include "game/missions/vehicles/TruckController.h"
#include "game/missions/scenery/WaveMover.h"
#include "game/ui/TouchFollower.h"
#include "game/ui/TouchTrigger.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The missions' look where a layout leaves a field out (the vehicles' driving numbers are their
// controllers' members): these numbers stand here alone, and the layouts name what differs.
struct MissionSceneDefaults {
    float cameraSize = 5.4f;
    // A band's pieces: the width of the road's ground, its depth, and where the pieces draw.
    float pieceWidth = 19.2f;
    // Measured downward from the surface, so a thicker ground leaves the road's height unchanged.
    float groundDepth = 1.0f;
    const char* bandLayer = "Default";
    int bandOrder = 0;
    bool vehicleFlipX = true;  // the vehicles' pictures face right and drive left
    Vec2 truckSize{4.8f, 2.4f};
    float truckMass = 4;
    // Sets the wheel's collider and, through a factor, the size of its picture.
    float wheelRadius = 0.32f;
    float wheelMass = 0.5f;
    Vec2 helicopterSize{5.6f, 2.4f};
    Vec2 helicopterCollider{4.4f, 1.8f};
    // The height is twice the default cameraSize (2 * 5.4 = 10.8). A layout with a larger camera
    // needs a larger area too if steering is still to cover the screen.
    Vec2 steeringArea{19.2f, 10.8f};
};

// The ground under the road of a piece: a static box whose top is the road's surface.
void Ground(Object* piece, const LayoutNode& band, float extraLeft) {
    // The extra length goes to the left alone: the box grows by extraLeft and its centre moves
    // back by half of that. With a width of 19.2 and extraLeft 40 the box is 59.2 wide and centred
    // at -20, so it runs from -49.6 to 9.6 and its right edge stays at the piece's own edge.
    auto* ground = piece->AddComponent<engine::BoxCollider2D>();
    const MissionSceneDefaults defaults;
    float width = band.Float("pieceWidth", defaults.pieceWidth) + extraLeft;
    float depth = band.Float("groundDepth", defaults.groundDepth);
    ground->SetSize({width, depth});
    // The offset is the box's centre, hence half the depth below the surface: a groundTop of -3
    // with depth 1 gives -3.5, and the top lies at -3.
    ground->SetOffset({-extraLeft / 2, band.RequiredFloat("groundTop", 0) - depth / 2});
    // The same friction as the truck's wheels, which need grip here to turn motor torque into
    // movement.
    ground->SetFriction(1.0f);
}

// A template piece of a band: its picture, its length along the band and, on the road, its ground.
engine::Prefab BandPiece(const LayoutNode& band, const std::string& art, bool withGround) {
    // The part after the last slash names the prefab, "a/b/road" giving "road". Without a slash
    // find_last_of returns npos, npos + 1 wraps to 0, and the whole string is kept.
    std::string name = art.substr(art.find_last_of('/') + 1);
    // The captures are copies because the function is stored in the prefab and can run after this
    // call's reference parameters are gone.
    return engine::Prefab(name, [band, art, withGround](Object& root) {
        Vec2 size = band.RequiredVec2("pieceSize", {19.2f, 7.6f});
        Picture(&root, art, size, band.String("layer", MissionSceneDefaults{}.bandLayer), band.Int("order", MissionSceneDefaults{}.bandOrder));
        // The element's length comes from "pieceSize", while Ground reads "pieceWidth". A layout
        // that changes one must keep the other in step, or the ground boxes no longer match the
        // pieces they lie under.
        root.AddComponent<SceneryElement>()->width = size.x;
        if (withGround) Ground(&root, band, 0);
        Puddles(&root, band, art);
    });
}

// Makes a band's spawner and its list of templates; the pieces themselves are built later from
// those prefabs. Fields the layout leaves out keep the spawner's own values, and an unknown
// "direction" is reported and falls back to Left.
SceneryElementSpawner* BuildBand(Object* root, const std::string& name, const LayoutNode& band, Object* anchor, bool withGround) {
    Object* object = root->CreateChild(name);
    object->transform.SetLocalPosition(band.Vec3("at", {0, 0, 0}));
    auto* spawner = object->AddComponent<SceneryElementSpawner>();
    spawner->direction = EnumField(band, "direction", SceneryElementSpawner::Direction::Left);
    spawner->amountElements = band.Int("amountElements", spawner->amountElements);
    spawner->shiftDistance = band.Float("shiftDistance", spawner->shiftDistance);
    spawner->positionAnchor = anchor;
    // The list keeps the layout's order, and a picture named twice gets two entries.
    for (const std::string& art : band.Strings("pieces")) spawner->prefabs.push_back(BandPiece(band, art, withGround));
    return spawner;
}

// The far planes: each a row of tiles and loose decorations, following the camera by its factor.
void BuildParallax(Object* root, Object* camera, const LayoutNode& top) {
    // The scrolling component sits on the camera, but the planes are children of the mission root.
    // As children of the camera they would move with it in full, and followFactor could not make
    // them lag behind.
    auto* parallax = camera->AddComponent<ParallaxScrollingRoot>();
    for (const LayoutNode& entry : top.List("parallax")) {
        Object* plane = root->CreateChild(entry.RequiredString("name", "Plane"));
        plane->transform.SetLocalPosition(entry.Vec3("at", {0, 0, 0}));
        auto* component = plane->AddComponent<ParallaxScrollingPlane>();
        component->followFactor = entry.RequiredFloat("followFactor", 0.5f);
        // The plane's layer and order apply directly to its tiles, and serve as fallbacks for its
        // loose pieces, which may name their own.
        std::string layer = entry.String("layer", "Background");
        int order = entry.Int("order", 0);
        LayoutNode tiles = entry.Child("tiles");
        if (tiles.IsObject()) {
            float step = tiles.RequiredFloat("step", 19.2f);
            float from = tiles.Float("from", 0);
            int count = tiles.Int("count", 1);
            for (int i = 0; i < count; ++i) {
                Object* tile = plane->CreateChild("Tile" + std::to_string(i));
                // Tiles run leftward, the way the vehicles drive: from 0 with a step of 19.2 and a
                // count of 3 they stand at 0, -19.2 and -38.4. A count of zero or less makes no
                // tiles.
                tile->transform.SetLocalPosition({from - step * static_cast<float>(i), tiles.Float("y", 0), 0});
                Picture(tile, tiles.RequiredString("art", ""), tiles.RequiredVec2("size", {19.2f, 5.6f}), layer, order);
            }
        }
        int index = 0;
        for (const LayoutNode& piece : entry.List("pieces")) {
            // The index advances for named pieces too, since the fallback string is built in
            // either case. An unnamed piece is thus numbered by its place in the list: the second
            // is "Piece1" even if the first has a name.
            Object* o = PictureChild(plane, piece.String("name", "Piece" + std::to_string(index++)), piece, layer, order);
            LayoutNode wave = piece.Child("wave");
            if (wave.IsObject()) {
                auto* mover = o->AddComponent<WaveMover>();
                mover->amplitudeY = wave.Float("amplitudeY", mover->amplitudeY);
                mover->duration = wave.Float("duration", mover->duration);
            }
        }
        parallax->planes.push_back(component);
    }
}

// The cat up the tree ("cat": its picture, "landing" where it jumps down to) and the paramedic
// who lures it down.
MissionLocation* BuildCatRescue(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle) {
    auto* rescue = piece->AddComponent<CatRescueMissionLocation>();
    rescue->vehicle = vehicle;
    rescue->paramedics = Paramedics(piece, look.Child("paramedics"));
    LayoutNode catLook = look.Child("cat");
    rescue->cat = PictureChild(piece, "Cat", catLook, "Characters", 4);
    // The landing is a child of the piece, not of the cat, so it stays in place when the cat
    // moves, and "landing" is measured from the same origin as the cat's "at".
    Object* landing = piece->CreateChild("CatLanding");
    landing->transform.SetLocalPosition(catLook.Vec3("landing", {0, -1.2f, 0}));
    rescue->catLandingPosition = landing;
    return rescue;
}

// The accident: the patient (the accident's rig), the paramedics who run out from the
// vehicle, the area the child taps, the obstacle on the road and the action cloud.
MissionLocation* BuildAccident(Object* piece, const LayoutNode& look, MissionVehicleController* vehicle) {
    auto* accident = piece->AddComponent<AccidentMissionLocation>();
    accident->vehicle = vehicle;
    // The patient comes before the sound, because AccidentSound is given this animation.
    accident->skeletonAnimation = Person(piece, "Patient", look.Child("patient"));
    if (look.Has("sound")) accident->sound = AccidentSound(accident->skeletonAnimation.Get(), look);
    accident->blocker = PictureChild(piece, "Blocker", look.Child("blocker"), "Characters", 5);

    LayoutNode medics = look.Child("paramedics");
    accident->paramedics = Paramedics(piece, medics);
    accident->paramedicsResolvedSkinId = medics.String("resolvedSkin", "");

    LayoutNode area = look.Child("tapArea");
    Object* tap = piece->CreateChild("AccidentTapArea");
    // The default z of -0.5 is the depth PressArea uses to lie in front of a vehicle's parts.
    tap->transform.SetLocalPosition(area.Vec3("at", {0, 0, -0.5f}));
    auto* box = tap->AddComponent<engine::BoxCollider2D>();
    box->SetSize(area.RequiredVec2("size", {3, 2}));
    box->SetTrigger(true);
    tap->AddComponent<TouchTrigger>()->onTouchEvent.Connect([a = engine::Ref<AccidentMissionLocation>(accident)] {
        if (a) a->OnTouch();
    }).Release();
    // The area starts switched off and is handed over as touchTrigger, so a tap does nothing until
    // the area is activated.
    tap->SetActive(false);
    accident->touchTrigger = tap;

    accident->actionCloud = ActionCloud(piece, look.Child("cloud"));
    return accident;
}

// The location component of a destination by its type: the staged actions have their own,
// the others play the plain one.
MissionLocation* BuildAction(Object* piece, const LayoutNode& entry, MissionTypeId type, MissionVehicleController* vehicle) {
    // A staged action needs both the type and its own block in the layout. An Accident entry
    // without an "accident" object falls through the tests and gets the plain location at the end.
    if (type == MissionTypeId::Accident && entry.Child("accident").IsObject()) return BuildAccident(piece, entry.Child("accident"), vehicle);
    if (type == MissionTypeId::RescueCat && entry.Child("catRescue").IsObject()) return BuildCatRescue(piece, entry.Child("catRescue"), vehicle);
    if (type == MissionTypeId::HeliFireFighting && entry.Child("heliFire").IsObject()) return BuildHeliFireFighting(piece, entry.Child("heliFire"), vehicle);
    if (type == MissionTypeId::HeliFireFightingTree && entry.Child("heliFireTree").IsObject()) return BuildHeliFireFightingTree(piece, entry.Child("heliFireTree"), vehicle);
    if (type == MissionTypeId::ExtinguishFire && entry.Child("extinguish").IsObject()) return BuildExtinguishFire(piece, entry.Child("extinguish"), vehicle);
    return piece->AddComponent<MissionLocation>();
}

// The destinations: each a piece of road that closes the band, with the area that tells the
// arrival and the camera's two nodes. The ground runs on to the left, so the truck can drive on.
void BuildLocations(Object* root, Object* roadObject, const LayoutNode& road, const LayoutNode& top, MissionView* view, MissionVehicleController* vehicle) {
    // The controller lives on its own holder, but the destination pieces are created under the
    // road's object, so they share the coordinates of the band's pieces.
    Object* holder = root->CreateChild("Locations");
    auto* controller = holder->AddComponent<MissionLocationsController>();
    // Destinations take the road's piece size rather than one of their own, so they have the same
    // length and height as the ordinary pieces of the band.
    Vec2 size = road.RequiredVec2("pieceSize", {19.2f, 7.6f});
    for (const LayoutNode& entry : top.RequiredList("locations")) {
        std::string id = entry.RequiredString("id", "");
        Object* piece = roadObject->CreateChild("Location_" + id);
        Picture(piece, entry.RequiredString("art", ""), size, road.String("layer", MissionSceneDefaults{}.bandLayer), road.Int("order", MissionSceneDefaults{}.bandOrder));
        BuildAmbient(*piece, "Ambient_" + id, entry);
        auto* scenery = piece->AddComponent<SceneryElement>();
        scenery->width = size.x;
        // The same test on "groundTop" as FinishFrame makes for the band: a road without ground
        // gets destinations without ground. Otherwise the ground reaches 40 units further left
        // unless "groundRunOn" says differently.
        if (road.Has("groundTop")) Ground(piece, road, entry.Float("groundRunOn", 40));
        // This must be made before BuildAction: the helicopter's builders look for a child named
        // "MissionPosition" while they run and leave their own position unset if there is none.
        // BuildHeliMission also finds it by this name.
        Object* position = piece->CreateChild("MissionPosition");
        position->transform.SetLocalPosition(entry.Vec3("missionPosition", {0, 0, 0}));
        position->AddComponent<CharacterMovementPosition>();
        // An unknown type name is reported and becomes None, which BuildAction answers with the
        // plain location.
        MissionTypeId type = EnumField(entry, "type", MissionTypeId::None);
        MissionLocation* location = BuildAction(piece, entry, type, vehicle);
        // The shared fields are filled here, after BuildAction, so the staged builders need not
        // set them and cannot rely on them while they run.
        location->id = id;
        location->type = type;
        location->scenery = scenery;
        location->cameraNode = Node(piece, "CameraNode", entry.Child("cameraNode"));
        location->celebrationCameraNode = Node(piece, "CelebrationCameraNode", entry.Child("celebrationCameraNode"));

        LayoutNode area = entry.Child("arrival");
        Object* trigger = piece->CreateChild("Arrival");
        trigger->transform.SetLocalPosition(area.Vec3("at", {0, 0, 0}));
        trigger->transform.SetLocalScale({1, 1, 1});
        auto* box = trigger->AddComponent<engine::BoxCollider2D>();
        box->SetSize(area.RequiredVec2("size", {0.5f, 3}));
        // As a trigger the arrival area reports the vehicle without stopping it.
        box->SetTrigger(true);
        trigger->AddComponent<Collision2DTrigger>()->onCollision.Connect([l = engine::Ref<MissionLocation>(location)] {
            if (l) l->OnCollision();
        }).Release();
        // The piece is switched off once it is complete, and the controller keeps its location for
        // later. The list follows the layout's order, and BuildHeliMission relies on the front
        // entry being the first destination.
        piece->SetActive(false);
        controller->locations.push_back(location);
    }
    view->locations = controller;
}

// The pressable area "MissionVehicle" over the whole vehicle, in front of its parts: a trigger
// without mass on the vehicle's body.
Object* PressArea(Object* vehicle, const LayoutNode& look, std::function<void()> onPress, std::function<void()> onRelease) {
    Object* area = vehicle->CreateChild("MissionVehicle");
    area->transform.SetLocalPosition({0, 0, -0.5f});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize(look.RequiredVec2("size", {5, 2.8f}));
    box->SetOffset(look.Vec2("offset", {0, 0}));
    box->SetTrigger(true);
    box->SetDensity(0);
    auto* touch = area->AddComponent<TouchTrigger>();
    // Press and release are separate events, so a vehicle can react for as long as the finger
    // stays down. The callbacks are moved in and must not be used here afterwards.
    touch->onTouchEvent.Connect(std::move(onPress)).Release();
    touch->onTouchReleasedEvent.Connect(std::move(onRelease)).Release();
    return area;
}

// The ambulance: a body on two sprung wheels driven by motors, its pressable area and its lights.
TruckController* BuildTruck(Object* root, const LayoutNode& look, ObjectFollower* follower) {
    Object* truck = root->CreateChild("Truck");
    truck->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    auto* body = truck->AddComponent<engine::Rigidbody2D>();
    body->SetMass(look.Float("mass", MissionSceneDefaults{}.truckMass));
    auto* hull = truck->AddComponent<engine::BoxCollider2D>();
    LayoutNode hullLook = look.Child("collider");
    hull->SetSize(hullLook.RequiredVec2("size", {4.6f, 1.6f}));
    hull->SetOffset(hullLook.Vec2("offset", {0, 0}));

    Object* bodyLook = truck->CreateChild("Body");
    auto* sr = Picture(bodyLook, look.RequiredString("body", ""), look.Vec2("size", MissionSceneDefaults{}.truckSize), "Characters", 0);
    sr->flipX = look.Bool("flipX", MissionSceneDefaults{}.vehicleFlipX);
    Object* siren = PictureChild(bodyLook, "SirenLights", look.Child("siren"), "Characters", 2);
    // The lights start dark; the spine controller below receives them and the body picture.
    siren->SetActive(false);

    auto* controller = truck->AddComponent<TruckController>();
    controller->truck = truck;
    controller->objectFollower = follower;
    // The controller's own numbers are passed as fallbacks, so it must exist before these fields
    // are read.
    controller->slowSpeed = look.RequiredFloat("slowSpeed", controller->slowSpeed);
    controller->fastSpeed = look.RequiredFloat("fastSpeed", controller->fastSpeed);
    controller->cameraOffsetSlow = look.Float("cameraOffsetSlow", controller->cameraOffsetSlow);
    controller->cameraOffsetZero = look.Float("cameraOffsetZero", controller->cameraOffsetZero);

    auto* spine = truck->AddComponent<TruckSpineController>();
    spine->body = bodyLook;
    spine->sirenLights = siren;
    controller->spineController = spine;

    float radius = look.Float("wheelRadius", MissionSceneDefaults{}.wheelRadius);
    LayoutNode suspension = look.Child("suspension");
    int index = 0;
    for (const LayoutNode& at : look.List("wheels")) {
        Vec2 anchor = at.RequiredVec2("at", {0, 0});
        // The wheels are children of the root, beside the truck. They have rigid bodies of their
        // own and are tied to the truck by joints; under the truck's transform they would be
        // carried along by it as well.
        Object* wheel = root->CreateChild("Wheel" + std::to_string(index++));
        Vec3 origin = truck->transform.localPosition();
        // A plain sum is enough because the truck has a position but no rotation or scale here: a
        // truck at (0, -2) with an anchor of (1.5, -0.8) puts the wheel at (1.5, -2.8). The
        // smaller z sets the wheel slightly in front.
        wheel->transform.SetLocalPosition({origin.x + anchor.x, origin.y + anchor.y, origin.z - 0.1f});
        auto* wheelBody = wheel->AddComponent<engine::Rigidbody2D>();
        wheelBody->SetMass(look.Float("wheelMass", MissionSceneDefaults{}.wheelMass));
        auto* circle = wheel->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetFriction(1.0f);
        wheel->AddComponent<TruckWheel>();
        // The picture is drawn 2.5 radii wide while the collider measures 2. With a radius of 0.32
        // that is 0.8 against 0.64, so the drawn wheel reaches 0.08 beyond its contact circle.
        Picture(wheel, look.RequiredString("wheel", ""), {radius * 2.5f, radius * 2.5f}, "Characters", 1);
        // The joint belongs to the truck and its anchor is local to the truck. It uses the same
        // point the wheel was placed at, so the wheel starts centred on its anchor instead of
        // being pulled there.
        auto* joint = truck->AddComponent<engine::WheelJoint2D>();
        joint->SetConnectedBody(wheelBody);
        joint->SetAnchor(anchor);
        // The spring starts from the engine's own values, and the layout changes just the fields
        // it names.
        engine::JointSuspension2D spring;
        spring.frequency = suspension.Float("frequency", spring.frequency);
        spring.dampingRatio = suspension.Float("dampingRatio", spring.dampingRatio);
        joint->SetSuspension(spring);
        joint->SetMaxMotorTorque(look.Float("maxMotorTorque", joint->maxMotorTorque()));
        controller->wheelJoints.push_back(joint);
    }

    // The reference is taken once and copied into both callbacks, so a press or release that
    // arrives after the controller is gone does nothing.
    engine::Ref<TruckController> self(controller);
    controller->touchTrigger = PressArea(truck, look.Child("touchArea"), [self] {
        if (self) self->OnTouch();
    }, [self] {
        if (self) self->OnTouchReleased();
    });
    return controller;
}

// The scene's interface: the home button, and the end screen over it, last.
void BuildCanvas(engine::Scene& scene, MissionView* view, const LayoutNode& homeButton) {
    Object* canvas = scene.CreateRoot("MissionCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    Object* button = UiPictureRect(canvas, "MissionHomeButton", homeButton);
    UiButton(button, [v = engine::Ref<MissionView>(view)] {
        if (v) v->OnHome();
    });
    // The first mission ever runs without the way back.
    canvas->CreateChild("HouseButtonHoldBack")->AddComponent<TutorialHideHouseButtonView>()->houseButton = button;
    BuildFinishedMission(*canvas);
}

// What every mission scene has: the root with its view, the camera that follows the vehicle
// with the sky on it, the parallax planes, the band of scenery, the destinations, the
// home button and the end screen. `buildVehicle` makes the vehicle and returns the object the camera follows.
struct MissionFrame {
    Object* root = nullptr;
    engine::Camera* camera = nullptr;
    ObjectFollower* follower = nullptr;
    // Still null when BuildFrame returns; FinishFrame sets it.
    MissionView* view = nullptr;
};

// Builds what does not depend on the vehicle. The follower is left without a target, since the
// vehicle builder needs the follower first; FinishFrame sets the target afterwards.
MissionFrame BuildFrame(engine::Scene& scene, const LayoutNode& top) {
    MissionFrame frame;
    frame.root = scene.CreateRoot("Mission");
    frame.root->AddComponent<CheckFramework>();
    LayoutNode cameraLayout = top.Child("camera");
    Object* cameraObject = frame.root->CreateChild("Mission Camera");
    cameraObject->transform.SetLocalPosition(cameraLayout.Vec3("position", {0, 0, -10}));
    frame.camera = cameraObject->AddComponent<engine::Camera>();
    frame.camera->orthographicSize = cameraLayout.Float("size", MissionSceneDefaults{}.cameraSize);
    engine::Color32 clear = cameraLayout.Color("background", engine::Color::White()).ToColor32();
    // Packs the colour as 0xRRGGBB and drops alpha: red 255, green 128, blue 0 become 0xFF8000.
    // The channels are widened to 32 bits before they are shifted.
    frame.camera->backgroundColor = uint32_t{clear.r} << 16 | uint32_t{clear.g} << 8 | clear.b;
    frame.follower = cameraObject->AddComponent<ObjectFollower>();
    // Following is switched on for the horizontal axis; the other settings stay as the follower
    // has them.
    frame.follower->x = true;
    LayoutNode sky = top.Child("sky");
    if (sky.IsObject()) {
        Object* skyObject = PictureChild(cameraObject, "Sky", sky, "Background", -10);
        Vec3 at = skyObject->transform.localPosition();
        // The layout decides x and y, but the depth is fixed at 20 in front of the camera, just
        // behind the birds at 19. As a child of the camera the sky stands still in the view.
        skyObject->transform.SetLocalPosition({at.x, at.y, 20});
    }
    // Birds crossing the sky again and again, in the camera's view as it travels.
    Object* birds = cameraObject->CreateChild("Birds");
    birds->transform.SetLocalPosition({0, 0, 19});
    BuildClouds(*birds, top, "birds");
    return frame;
}

// Needs a finished vehicle and a frame from BuildFrame. Both vehicle controllers pass through here
// as MissionVehicleController, so this part is the same for truck and helicopter.
void FinishFrame(engine::Scene& scene, MissionFrame& frame, const LayoutNode& top, MissionVehicleController* controller) {
    Object* vehicle = controller->object();
    frame.follower->target = vehicle;
    BuildParallax(frame.root, frame.camera->object(), top);
    LayoutNode band = top.Child("band");
    // The vehicle is the band's anchor. Ground is laid if the band names "groundTop", so a band
    // that is flown over can leave it out.
    SceneryElementSpawner* mainSpawner = BuildBand(frame.root, "Scenery", band, vehicle, band.Has("groundTop"));
    SceneryElementSpawner* foregroundSpawner = nullptr;
    // The foreground is optional and without ground; when the layout has none the view receives a
    // null spawner.
    if (top.Child("foreground").IsObject()) foregroundSpawner = BuildBand(frame.root, "Foreground", top.Child("foreground"), vehicle, false);
    // The view must exist before the next two calls: BuildLocations stores its controller in it,
    // and the home button's handler refers to it.
    frame.view = frame.root->AddComponent<MissionView>();
    frame.view->mainCamera = frame.camera;
    frame.view->mainSpawner = mainSpawner;
    frame.view->foregroundSpawner = foregroundSpawner;
    BuildLocations(frame.root, mainSpawner->object(), band, top, frame.view, controller);
    BuildCanvas(scene, frame.view, top.Child("homeButton"));
}

// The scene's name is also the name its layout is loaded by.
void BuildTruckMission(engine::Scene& scene, const std::string& sceneName) {
    SceneLayout layout = SceneLayout::Load(sceneName);
    LayoutNode top = layout.Root();
    MissionFrame frame = BuildFrame(scene, top);
    TruckController* truck = BuildTruck(frame.root, top.Child("truck"), frame.follower);
    // The offset comes from the controller after the layout has been applied, so the camera starts
    // with the slow offset this scene asks for.
    frame.follower->offset.x = truck->cameraOffsetSlow;
    FinishFrame(scene, frame, top, truck);
}

// An empty object that marks a point; the helicopter's height limits are made with it.
CharacterMovementPosition* Marker(Object* parent, const std::string& name, Vec3 at) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(at);
    return o->AddComponent<CharacterMovementPosition>();
}

// The helicopter: a body that bobs under its spinning rotor, steered by the finger anywhere on
// the screen between two heights, pressable on itself.
MissionHeliController* BuildHelicopter(Object* root, Object* camera, const LayoutNode& look, ObjectFollower* follower) {
    Object* container = root->CreateChild("Helicopter");
    container->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    auto* body = container->AddComponent<engine::Rigidbody2D>();
    // Without gravity the body keeps its height when nothing moves it, and with rotation frozen it
    // stays level.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    auto* hull = container->AddComponent<engine::BoxCollider2D>();
    hull->SetSize(look.Child("collider").Vec2("size", MissionSceneDefaults{}.helicopterCollider));
    hull->SetTrigger(true);

    // Bobbing is kept apart from flying: the container carries the physics, and this child holds
    // the body picture and the rotor. The name is looked up by the water nozzle's builder, which
    // otherwise attaches the nozzle to the container.
    Object* hoover = container->CreateChild("Hoover");
    Object* bodyLook = hoover->CreateChild("Body");
    Picture(bodyLook, look.RequiredString("body", ""), look.Vec2("size", MissionSceneDefaults{}.helicopterSize), "Characters", 0)->flipX =
        look.Bool("flipX", MissionSceneDefaults{}.vehicleFlipX);
    Object* rotor = PictureChild(hoover, "Rotor", look.Child("rotor"), "Characters", 1);

    auto* spine = container->AddComponent<HeliSpineController>();
    spine->rotor = rotor;
    auto* heli = container->AddComponent<MissionHeliController>();
    heli->spine = spine;
    heli->container = container;
    heli->hooverContainer = hoover;
    heli->objectFollower = follower;
    heli->speedSlow = look.Float("speedSlow", heli->speedSlow);
    heli->speedFast = look.Float("speedFast", heli->speedFast);
    heli->cameraOffsetSlow = look.Float("cameraOffsetSlow", heli->cameraOffsetSlow);
    heli->cameraOffsetFast = look.Float("cameraOffsetFast", heli->cameraOffsetFast);
    heli->hooverDistance = look.Float("hooverDistance", heli->hooverDistance);
    // The limits hang under the root, not under the helicopter, so they stay at their heights
    // while it climbs and sinks.
    heli->movementLimitTop = Marker(root, "MovementLimitTop", {0, look.RequiredFloat("limitTop", 4), 0});
    heli->movementLimitBottom = Marker(root, "MovementLimitBottom", {0, look.RequiredFloat("limitBottom", 0), 0});

    // The steering area covers the screen and moves with the camera.
    Object* steering = camera->CreateChild("SteeringArea");
    // With the camera at its default z of -10 this puts the area at depth 0.
    steering->transform.SetLocalPosition({0, 0, 10});
    auto* steeringBox = steering->AddComponent<engine::BoxCollider2D>();
    steeringBox->SetSize(look.Vec2("steeringArea", MissionSceneDefaults{}.steeringArea));
    steeringBox->SetTrigger(true);
    auto* touchFollower = steering->AddComponent<TouchFollower>();
    touchFollower->catchAll = true;
    // Before the first touch the finger's point lies midway between the limits: 4 and 0 give a
    // height of 2.
    touchFollower->position = {0, (look.RequiredFloat("limitTop", 4) + look.RequiredFloat("limitBottom", 0)) / 2};
    heli->touchFollower = touchFollower;

    engine::Ref<MissionHeliController> self(heli);
    heli->touchTrigger = PressArea(container, look.Child("touchArea"), [self] {
        if (self) self->OnTouch();
    }, [self] {
        if (self) self->OnTouchRelease();
    });
    return heli;
}

// Follows the same steps as BuildTruckMission, with one more at the end that needs the
// destinations and so must come after FinishFrame.
void BuildHeliMission(engine::Scene& scene, const std::string& sceneName) {
    SceneLayout layout = SceneLayout::Load(sceneName);
    LayoutNode top = layout.Root();
    MissionFrame frame = BuildFrame(scene, top);
    MissionHeliController* heli = BuildHelicopter(frame.root, frame.camera->object(), top.Child("helicopter"), frame.follower);
    frame.follower->offset.x = heli->cameraOffsetSlow;
    FinishFrame(scene, frame, top, heli);
    // Where it settles: the first destination's position, until each destination hands its own.
    MissionLocationsController* locations = frame.view->locations.Get();
    // A layout without destinations leaves missionPosition as it was. The child lookup needs no
    // test of its own because BuildLocations gives each destination a "MissionPosition" with this
    // component.
    if (locations && !locations->locations.empty() && locations->locations.front())
        heli->missionPosition = locations->locations.front()->object()->FindChild("MissionPosition")->GetComponent<CharacterMovementPosition>();
}

}  // namespace

// Registers functions and builds nothing yet; a layout is loaded when the registered function is
// run. The three ambulance scenes share one builder and differ by the layout their name selects,
// so another ambulance scene needs a name, a layout and a line here.
void RegisterMissionScenes() {
    engine::SceneRegistry::Register(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE,
                                    [](engine::Scene& scene) { BuildTruckMission(scene, SceneNames::MISSION_AMBULANCE_COUNTRYSIDE); });
    engine::SceneRegistry::Register(SceneNames::MISSION_AMBULANCE_CITY, [](engine::Scene& scene) { BuildTruckMission(scene, SceneNames::MISSION_AMBULANCE_CITY); });
    engine::SceneRegistry::Register(SceneNames::MISSION_AMBULANCE_DESERT,
                                    [](engine::Scene& scene) { BuildTruckMission(scene, SceneNames::MISSION_AMBULANCE_DESERT); });
    engine::SceneRegistry::Register(SceneNames::MISSION_HELI_CITY, [](engine::Scene& scene) { BuildHeliMission(scene, SceneNames::MISSION_HELI_CITY); });
}

}  // namespace content
