/*
 * Builds the tutorial's version of the house in two stages. First the layout is turned into
 * HouseBuildOptions, and BuildHouseFromLayout makes the rooms, the vehicle and the camera
 * controller from them. Then the result is extended with the nodes of the intro flight, the alarm
 * hint on the ambulance and the hints of the search. The house view and the search view are
 * created inside the house build and collect references to all these pieces afterwards, so nothing
 * can be handed to them before that call returns.
 */
#include "content/scenes/TutorialHouseScene.h"

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/scenes/HouseScene.h"
#include "content/prefabs/HintHandPrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneNames.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/search/HiddenObjectRoomController.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"
#include "game/hiddenobjects/search/TutorialHiddenObjectView.h"
#include "game/house/ambient/ActivateAfterDelay.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/tutorial/TutorialFingerSwipeView.h"
#include "game/house/tutorial/TutorialHouseView.h"
#include "game/ui/TouchTrigger.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The hand's picture is 180 x 260 pixels with the fingertip at its bottom centre: drawn so that
// the fingertip lies on its object's origin.
constexpr float HAND_TIP_OFFSET = 1.3f;

// The tutorial's look where Tutorial_House.json leaves a field out: these numbers and pictures
// stand here alone, and the file names the flight's nodes and what differs.
struct TutorialHouseDefaults {
    const char* handPicture = "tutorial/hand";
    float handScale = 1;
    const char* gesture = "tap";
    const char* room = "reception";  // where the ambulance parks and the swipe hint stands
    Vec2 parked{-16, -3.6f};
    Vec2 zoomInAt{-14, 5.4f};
    float zoomInSize = 6.2f;
    float cameraYMin = 5.4f;
    float cameraYMax = 16.8f;
    const char* alertRing = "tutorial/alert_ring";
    Vec3 alertAt{0, 0.2f, -1.5f};
    Vec3 alertHandAt{2.4f, 3.6f, -1.6f};
    float alertDelay = 1.0f;
    const char* tapRing = "tutorial/tap_ring";
    float hintDepth = -3;
    Vec3 swipeAt{0, 0.5f, -3};
    float trailTime = 0.45f;
    float trailWidth = 0.5f;
};

engine::SpriteRenderer* Picture(Object* o, const std::string& picture, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(picture);
    sr->sortingLayerName = "Overlay";
    sr->sortingOrder = order;
    return sr;
}

// The scale sits on the outer object and the offset on the picture inside it, so the hand grows
// and shrinks about its fingertip. At scale 2 the picture's centre lies 2.6 above the origin and
// the fingertip still touches it. Whoever places the returned object therefore places the
// fingertip.
Object* Hand(Object* parent, const LayoutNode& look, int order) {
    Object* hand = parent->CreateChild("Hand");
    const TutorialHouseDefaults defaults;
    float scale = look.Float("scale", defaults.handScale);
    hand->transform.SetLocalScale({scale, scale, 1});
    Object* picture = hand->CreateChild("Picture");
    picture->transform.SetLocalPosition({0, HAND_TIP_OFFSET, 0});
    Picture(picture, look.String("picture", defaults.handPicture), order);
    return hand;
}

// A tapping hand with a ring under its fingertip, hidden until a hint shows it.
Object* TapHint(Object* parent, const std::string& name, const LayoutNode& hand, const std::string& ringPicture, float depth) {
    // The ring at order 2000 draws below the hand at 2001. The position is set in world space at x
    // = 0, y = 0, so only the depth is chosen here; a caller that wants another place has to move
    // the returned object, as the alarm hint does.
    Object* hint = parent->CreateChild(name);
    hint->transform.SetPosition({0, 0, depth});
    Object* ring = hint->CreateChild("Ring");
    Picture(ring, ringPicture, 2000);
    AddHintHand(hint, Hand(hint, hand, 2001), ring, hand.String("gesture", TutorialHouseDefaults{}.gesture));
    hint->SetActive(false);
    return hint;
}

// Position and size are read as required fields, unlike the fields that fall back on
// TutorialHouseDefaults. The position is in world units, whatever the parent.
CameraNode* Node(Object* parent, const std::string& name, const LayoutNode& entry, float depth) {
    Object* o = parent->CreateChild(name);
    Vec2 at = entry.RequiredVec2("position", {0, 0});
    o->transform.SetPosition({at.x, at.y, depth});
    auto* node = o->AddComponent<CameraNode>();
    node->cameraSize = entry.RequiredFloat("size", 5.4f);
    return node;
}

void BuildTutorialHouse(engine::Scene& scene) {
    SceneLayout layoutFile = SceneLayout::Load(SceneNames::TUTORIAL_HOUSE);
    LayoutNode layout = layoutFile.Root();

    const TutorialHouseDefaults defaults;
    HouseBuildOptions options;
    for (const std::string& id : layout.Strings("rooms")) options.rooms.insert(id);
    for (const std::string& name : layout.Strings("building")) options.buildingPieces.insert(name);
    LayoutNode ambulance = layout.Child("ambulance");
    std::string ambulanceRoom = ambulance.String("room", defaults.room);
    Vec2 parked = ambulance.Vec2("position", defaults.parked);
    options.vehicles = {"Vehicle_Truck"};
    options.zoomOutHint = false;
    // The parking room and the path in alarmCarriers have to name the same room. With the default
    // room the path is "Floors/reception/Content/Vehicle_Truck", and it is used again below to
    // find the vehicle that carries the alarm hint.
    options.parking["Vehicle_Truck"] = {ambulanceRoom, parked.x, parked.y};
    options.alarmCarriers["Truck"] = "Floors/" + ambulanceRoom + "/Content/Vehicle_Truck";
    LayoutNode overview = layout.Child("overview");
    options.overrideCamera = true;
    Vec2 overviewAt = overview.RequiredVec2("position", {0, 11});
    options.overviewX = overviewAt.x;
    options.overviewY = overviewAt.y;
    options.overviewSize = overview.RequiredFloat("size", 12);
    options.cameraYMin = layout.Float("cameraYMin", defaults.cameraYMin);
    options.cameraYMax = layout.Float("cameraYMax", defaults.cameraYMax);
    // Both factories below write these locals through a reference. The house build has to call
    // each of them before it returns, since the pointers are used right after it without a null
    // check and the references end with this function.
    TutorialHouseView* houseView = nullptr;
    TutorialHiddenObjectView* searchView = nullptr;
    options.makeHouseView = [&houseView](Object* o) { return houseView = o->AddComponent<TutorialHouseView>(); };
    options.makeHiddenObjectView = [&searchView](Object* o) { return searchView = o->AddComponent<TutorialHiddenObjectView>(); };

    HouseBuilt built = BuildHouseFromLayout(scene, options);
    Object* root = built.root;
    CameraControllerHouseView* controller = built.controller;
    // The flight's nodes and the ambulance's zoom node share the overview node's depth, so the
    // camera moves between them without changing z. Without an overview node the depth is -10.
    const float depth = controller->overviewNode ? controller->overviewNode->object()->transform.position().z : -10.0f;

    // The flight starts high beside the house and ends over the whole of it.
    CameraNode* start = Node(root, "IntroStartNode", layout.Child("introStart"), depth);
    controller->startingNode = start;
    houseView->introPanFinishNode = Node(root, "IntroPanFinishNode", layout.Child("introPanFinish"), depth);
    houseView->firstRoomNode = built.roomNodes["reception"];
    houseView->secondRoomNode = built.roomNodes["op"];
    for (const auto& [id, roomRoot] : built.roomRoots)
        for (HiddenObjectLocationContainer* closet : roomRoot->GetComponentsInChildren<HiddenObjectLocationContainer>(true))
            houseView->hiddenObjectContainers.push_back(closet);
    // The zoom node is not created here: one that the house build left under the root is moved and
    // resized. If there is none, the layout's zoomInNode entry has no effect.
    if (Object* zoom = root->FindChild("Vehicle_TruckZoomInNode")) {
        LayoutNode zoomLayout = ambulance.Child("zoomInNode");
        Vec2 at = zoomLayout.Vec2("position", defaults.zoomInAt);
        zoom->transform.SetPosition({at.x, at.y, depth});
        zoom->GetComponent<CameraNode>()->cameraSize = zoomLayout.Float("size", defaults.zoomInSize);
    }

    LayoutNode handLook = layout.Child("hand");
    // The alarm hint: a ring round the ambulance, and the hand a moment later.
    LayoutNode alertLook = layout.Child("alertHint");
    if (Object* vehicle = root->FindChild(options.alarmCarriers["Truck"])) {
        // As a child of the vehicle the hint keeps its place on it wherever the ambulance stands.
        Object* hint = vehicle->CreateChild("AlertHint");
        const Vec3 alertAt = alertLook.Vec3("position", defaults.alertAt);
        hint->transform.SetLocalPosition(alertAt);
        Object* ring = hint->CreateChild("Ring");
        Picture(ring, alertLook.String("ring", defaults.alertRing), 1990);
        // The ring swells to 1.12 in half a second and shrinks back in the next, so one pulse
        // lasts a second; -1 repeats it without end.
        engine::Tweens::Scale(ring, 1.12f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        Object* handHint = TapHint(hint, "AlertHand", handLook, defaults.tapRing, 0);
        // The layout gives handAt relative to the vehicle, but the hand is a child of the hint, so
        // the hint's own offset is taken off. With the defaults {2.4, 3.6, -1.6} less {0, 0.2,
        // -1.5} gives {2.4, 3.4, -0.1}. This also replaces the world position set by TapHint.
        handHint->transform.SetLocalPosition(alertLook.Vec3("handAt", defaults.alertHandAt) - alertAt);
        auto* later = hint->AddComponent<ActivateAfterDelay>();
        later->delay = alertLook.Float("delay", defaults.alertDelay);
        later->container = handHint;
        hint->SetActive(false);
        houseView->alertHintContainer = hint;
    } else {
        engine::Log::Error("[TutorialHouseScene] no ambulance for the alarm hint");
    }

    // The hints of the search.
    searchView->cameraController = controller;
    Object* hints = scene.CreateRoot("TutorialHints");
    LayoutNode findLook = layout.Child("findHint");
    // One ring picture serves both search hints, while each has its own depth. The alarm's hand
    // does not follow this field and keeps the default tap ring.
    std::string ring = findLook.String("ring", defaults.tapRing);
    searchView->tappingHint = TapHint(hints, "AskerHint", handLook, ring, layout.Child("askerHint").Float("depth", defaults.hintDepth));
    searchView->hintContainer = TapHint(hints, "FindHint", handLook, ring, findLook.Float("depth", defaults.hintDepth));

    LayoutNode swipeLook = layout.Child("swipeHint");
    Object* swipeRoom = built.roomRoots[swipeLook.String("room", defaults.room)];
    // If the named room was not built, the hint hangs under the hints root instead, and its local
    // position then counts from there rather than from the room.
    Object* swipe = (swipeRoom ? swipeRoom : hints)->CreateChild("SwipeHint");
    swipe->transform.SetLocalPosition(swipeLook.Vec3("position", defaults.swipeAt));
    Object* finger = swipe->CreateChild("Finger");
    Hand(finger, handLook, 2001);
    // The trail sits on the finger object, whose origin is the fingertip, so the line is drawn
    // from the tip and not from the middle of the hand. It tapers from startWidth to 0.05.
    auto* trail = finger->AddComponent<engine::TrailRenderer>();
    trail->time = swipeLook.Float("trailTime", defaults.trailTime);
    trail->startWidth = swipeLook.Float("trailWidth", defaults.trailWidth);
    trail->endWidth = 0.05f;
    trail->SetColor(engine::Color::White().WithAlpha(0.85f));
    finger->AddComponent<TutorialFingerSwipeView>()->trail = trail;
    swipe->SetActive(false);
    searchView->swipingHint = swipe;

    // The asker's place, and a tap on the asker clears its hint.
    if (Object* reception = built.roomRoots["reception"])
        if (auto* room = reception->GetComponent<HiddenObjectRoomController>())
            if (ItemAskerController* asker = room->itemAsker.Get()) {
                // This is reached only if the reception, its room controller and the asker are all
                // there. Otherwise askerContainer is not set and no tap is connected.
                searchView->askerContainer = asker->object();
                if (auto* touch = asker->object()->GetComponent<TouchTrigger>())
                    touch->onTouched.Connect([v = engine::Ref<TutorialHiddenObjectView>(searchView)] {
                        // The handler holds a Ref and tests it, because a touch may arrive after
                        // the view has gone.
                        if (v) v->ClearAskerHint();
                    }).Release();
            }
}

}  // namespace

void RegisterTutorialHouseScene() { engine::SceneRegistry::Register(SceneNames::TUTORIAL_HOUSE, BuildTutorialHouse); }

}  // namespace content
