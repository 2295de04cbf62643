/*
 * Reads the alarm layout and hangs one alarm point on each listed vehicle object under "House",
 * then adds a single alarm button to "HouseCanvas". The points come first because building each
 * one also yields the camera node of its room, and the button's view takes the collected nodes. A
 * bad entry costs only its own point, while a missing house stops the whole build and a missing
 * canvas only the button.
 */
#include "content/scenes/HouseAlarm.h"

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/EnumExtensions.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/rooms/RoomId.h"
#include "game/missions/alarm/AlertButtonAnimation.h"
#include "game/missions/alarm/AlertButtonView.h"
#include "game/missions/alarm/AlertLight.h"
#include "game/missions/alarm/AlertView.h"
#include "game/ui/TouchTrigger.h"

namespace content {

using engine::Object;
using engine::Vec3;

namespace {

constexpr const char* LAYOUT = "05_House_Alarm";

// The layout's own "order" wins; the `order` argument is just the fallback, so callers can stack
// pictures without the layout naming a number.
engine::SpriteRenderer* Picture(Object* o, const LayoutNode& look, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(look.RequiredString("picture", ""));
    sr->sortingLayerName = "Characters";
    sr->sortingOrder = look.Int("order", order);
    return sr;
}

// One alarm point on its vehicle: an optional fixed beacon, the blinking light over it and the
// touch area over the whole vehicle.
// Returns the camera node of the point's room (null when it has none).
CameraNode* BuildAlarmPoint(Object* house, const LayoutNode& entry, const std::map<std::string, std::string>& carriers) {
    std::string vehicleName = entry.RequiredString("vehicle", "None");
    MissionVehicleId vehicle;
    try {
        // ToEnum throws on an unknown name. Catching it here, before any object is created, drops
        // this one point and lets the caller's loop go on with the next.
        vehicle = EnumExtensions::ToEnum<MissionVehicleId>(vehicleName);
    } catch (const std::exception&) {
        engine::Log::Error("[HouseAlarm] {0}: {1}.vehicle: unknown MissionVehicleId '{2}'", entry.file(), entry.path(), vehicleName);
        return nullptr;
    }
    std::string on = entry.RequiredString("on", "");
    // A vehicle listed in `carriers` ignores the layout's "on"; one that isn't listed keeps it.
    // Both names are then looked up under the house in the same way.
    if (auto moved = carriers.find(vehicleName); moved != carriers.end()) on = moved->second;
    Object* carrier = house->FindChild(on);
    if (!carrier && !carriers.empty()) return nullptr;
    if (!carrier) {
        engine::Log::Error("[HouseAlarm] {0}: {1}.on: no object 'House/{2}'", entry.file(), entry.path(), on);
        return nullptr;
    }
    Object* point = carrier->CreateChild(entry.String("name", "AlarmPoint_" + vehicleName));
    auto* view = point->AddComponent<AlertView>();
    view->vehicle = vehicle;

    LayoutNode beaconLayout = entry.Child("beacon");
    if (beaconLayout.IsObject()) {
        Object* beacon = point->CreateChild("Beacon");
        beacon->transform.SetLocalPosition(Vec3(beaconLayout.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.05f});
        Picture(beacon, beaconLayout, 3);
    }

    // Unlike the beacon, the light is always built, since the view needs an AlertLight. Its
    // fallback order 4 draws it over the beacon's 3.
    LayoutNode lightLayout = entry.Child("light");
    Object* light = point->CreateChild("Light");
    light->transform.SetLocalPosition(Vec3(lightLayout.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.1f});
    float scale = lightLayout.Float("scale", 1);
    light->transform.SetLocalScale({scale, scale, 1});
    auto* alertLight = light->AddComponent<AlertLight>();
    alertLight->alertImage = Picture(light, lightLayout, 4);
    view->alertLight = alertLight;

    LayoutNode touchLayout = entry.Child("touch");
    Object* touch = point->CreateChild("Trigger");
    touch->transform.SetLocalPosition(Vec3(touchLayout.Vec2("centre", {0, 0})) + Vec3{0, 0, -0.1f});
    touch->AddComponent<engine::BoxCollider2D>()->SetSize(touchLayout.RequiredVec2("size", {6, 3}));
    view->touchTrigger = touch->AddComponent<TouchTrigger>();

    // The room is found by climbing from the carrier, so a moved point reports the room of its new
    // carrier. A null result does not undo the point: it stays on the vehicle, and only its room
    // is left out of the button's list.
    const RoomId* room = carrier->GetComponentInParent<RoomId>();
    Object* node = room ? room->object()->FindChild("CameraNode") : nullptr;
    return node ? node->GetComponent<CameraNode>() : nullptr;
}

// The alarm button: hidden until an alarm starts, then shaking and glowing in the interface.
void BuildAlarmButton(engine::Scene& scene, Object* house, const LayoutNode& layout, const std::vector<CameraNode*>& rooms) {
    Object* canvas = scene.Find("HouseCanvas");
    if (!canvas) {
        engine::Log::Error("[HouseAlarm] no 'HouseCanvas' for the alarm button");
        return;
    }
    Object* holder = UiStretch(canvas, "Alarm");
    auto* view = holder->AddComponent<AlertButtonView>();
    if (Object* camera = house->FindChild("Main Camera")) view->cameraController = camera->GetComponent<CameraControllerHouseView>();
    // The nodes keep the order of the layout's points, and two vehicles in one room enter that
    // room's node twice.
    for (CameraNode* room : rooms) view->alarmRooms.push_back(room);
    // The view's current value serves as the fallback, so the default duration lives in
    // AlertButtonView alone.
    view->moveDuration = layout.Float("moveDuration", view->moveDuration);

    LayoutNode look = layout.Child("button");
    Object* button = UiRect(holder, "AlarmButton", look);
    UiPicture(button, look);
    // The weak reference is tested on each press, so a press after the view is gone does nothing.
    UiButton(button, [v = engine::Ref<AlertButtonView>(view)] {
        if (v) v->OnPressed();
    });
    Object* glow = UiRect(button, "Glow", look.Child("glow"));
    engine::Image* glowImage = UiPicture(glow, look.Child("glow"));
    // The glow lies over the button as its child; without this it could catch the press meant for
    // the button.
    glowImage->raycastTarget = false;
    auto* animation = button->AddComponent<AlertButtonAnimation>();
    animation->alertImage = glowImage;
    view->alarmButton = button;
}

}  // namespace

void BuildHouseAlarm(engine::Scene& scene, const std::map<std::string, std::string>& carriers) {
    SceneLayout layoutFile = SceneLayout::Load(LAYOUT);
    LayoutNode layout = layoutFile.Root();
    Object* house = scene.Find("House");
    if (!house) {
        engine::Log::Error("[HouseAlarm] no 'House' to put the alarm points on");
        return;
    }
    std::vector<CameraNode*> rooms;
    for (const LayoutNode& entry : layout.List("points"))
        if (CameraNode* room = BuildAlarmPoint(house, entry, carriers)) rooms.push_back(room);
    BuildAlarmButton(scene, house, layout, rooms);
}

}  // namespace content
