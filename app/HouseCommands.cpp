#include "app/HouseCommands.h"

#include <exception>
#include <functional>
#include <string>

#include "app/Driver.h"
#include "app/InputCommands.h"
#include "app/Script.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/core/EnumExtensions.h"
#include "game/core/HiddenObjects.h"
#include "game/core/Mission.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/search/HiddenObjectRoomController.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/visit/House.h"
#include "game/missions/alarm/AlertView.h"
#include "mvc/Context.h"

namespace app {

namespace {

// Seconds a zoom into a room or out to the overview takes, with its settling.
constexpr double ZOOM_SECONDS = 1.3;
// Seconds a find takes to be booked after the tap.
constexpr double FIND_SECONDS = 0.8;
// Seconds a closet takes to open.
constexpr double CLOSET_SECONDS = 0.4;
// Taps on the asker before the command gives up, and the seconds each may take to answer.
constexpr int ASKER_TAPS = 3;
constexpr double ASKER_SECONDS = 2;
// Presses of the alarm button before answer-alarm gives up, the seconds each move into a room
// takes, and how long it waits for the alarm button to show.
constexpr int ALARM_PRESSES = 4;
constexpr double ALARM_MOVE_SECONDS = 1.5;
constexpr double ALARM_BUTTON_SECONDS = 2;
// The longest the command waits for the game to follow a step (seconds).
constexpr double STEP_LIMIT_SECONDS = 20;

const HiddenObjectView* SearchView() {
    engine::Object* root = engine::Object::Find("HiddenObjects");
    return root ? root->GetComponent<HiddenObjectView>() : nullptr;
}

CameraControllerHouseView* HouseCamera() {
    engine::Object* camera = engine::Object::Find("Main Camera");
    return camera ? camera->GetComponent<CameraControllerHouseView>() : nullptr;
}

// The room the camera rests in, or empty at the overview.
std::string ZoomedRoom() {
    CameraControllerHouseView* camera = HouseCamera();
    if (!camera || camera->state() != CameraControllerHouseView::State::ZoomedIn || !camera->currentNode()) return {};
    const engine::Object* node = camera->currentNode()->object();
    return node->parent() ? node->parent()->name : node->name;
}

// Steps frames until `done` holds; false when it still does not after the limit.
bool WaitUntil(Driver& d, const std::function<bool()>& done, double seconds = STEP_LIMIT_SECONDS) {
    for (int frame = 0, limit = d.FramesFor(seconds); frame < limit; ++frame) {
        if (done()) return true;
        d.StepFrames(1);
    }
    return done();
}

// A tap on the object at `path`, through the script's own tap.
std::string TapObject(Driver& d, const std::string& path) {
    ScriptLine line;
    line.command = "tap";
    line.args = {path};
    line.rest = path;
    return Script::Execute(d, line);
}

// Taps spots of the object at `path` until `done` holds, waiting `settleSeconds` after each: its
// centre, then the middle of each quarter of its 2D collider (its own or a child's). Someone
// walking by may take a tap (a staff member is tickled): a child then taps again a little aside.
// Empty when done; else why not.
std::string TapUntil(Driver& d, const std::string& path, const std::function<bool()>& done, double settleSeconds) {
    engine::Object* target = engine::Object::Find(path);
    // The collider `tap` aims at: the object's own when it is on, else a child's.
    auto* collider = target ? target->GetComponent<engine::Collider2D>() : nullptr;
    if (target && (!collider || !collider->isActiveAndEnabled())) collider = target->GetComponentInChildren<engine::Collider2D>();
    if (collider && !collider->isActiveAndEnabled()) collider = nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!collider || !camera) return "no active object to tap at '" + path + "'";
    const engine::Bounds2D box = collider->bounds();
    const engine::Vec2 spots[] = {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
    for (engine::Vec2 spot : spots) {
        engine::Vec2 world{box.min.x + spot.x * box.size().x, box.min.y + spot.y * box.size().y};
        if (auto e = app::Tap(d, camera->WorldToScreenPoint(engine::Vec3(world))); !e.empty()) return e;
        if (WaitUntil(d, done, settleSeconds)) return {};
    }
    return "taps on '" + path + "' changed nothing";
}

// Into `roomId`: nothing when the camera rests there, else out to the overview and a tap on the room.
std::string GoToRoom(Driver& d, const std::string& roomId) {
    std::string zoomed = ZoomedRoom();
    if (zoomed == roomId) return {};
    if (!zoomed.empty()) {
        if (auto e = TapObject(d, "ZoomOutButton"); !e.empty()) return e;
        d.StepFrames(d.FramesFor(ZOOM_SECONDS));
    }
    // Zooming takes its time; a tap that zoomed elsewhere is a failure, not a miss.
    auto arrived = [] { return !ZoomedRoom().empty(); };
    if (auto e = TapUntil(d, "RoomTouch_" + roomId, arrived, ZOOM_SECONDS); !e.empty())
        return e + " (camera: " + (HouseCamera() ? HouseCamera()->DebugText() : std::string("gone")) + ")";
    d.StepFrames(d.FramesFor(ZOOM_SECONDS));
    if (ZoomedRoom() != roomId) return "a tap on RoomTouch_" + roomId + " zoomed into " + ZoomedRoom();
    return {};
}

std::string FindItem(Driver& d) {
    mvc::Injector* injector = mvc::CurrentInjector();
    if (!injector || !injector->Has<HiddenObjects>()) return "find-item needs the game's context (start from 01_Init)";
    HiddenObjects& objects = injector->Get<HiddenObjects>();
    if (!SearchView() || !HouseCamera()) return "find-item needs the house";
    // The next item is drawn a moment after the last find; its asker waves with its picture.
    auto waving = [&objects] {
        const ItemAskerController* asker = CurrentItemAsker(objects);
        return asker && asker->state() == ItemAskerController::State::GetAttention && CurrentItemPlace(objects);
    };
    if (!WaitUntil(d, waving)) return "find-item: no asker waits with the current item";
    const std::string itemId = objects.currentItem->id;
    const std::string askerRoom = objects.currentItem->roomId;
    const std::string askerPath = CurrentItemAsker(objects)->object()->Path();

    if (auto e = GoToRoom(d, askerRoom); !e.empty()) return "find-item: " + e;
    // The asker walks about; a tap that misses is tried again.
    auto waiting = [&objects] {
        const ItemAskerController* asker = CurrentItemAsker(objects);
        return asker && asker->state() == ItemAskerController::State::GetAttention;
    };
    for (int attempt = 0; attempt < ASKER_TAPS && waiting(); ++attempt) {
        if (auto e = TapObject(d, askerPath); !e.empty()) return "find-item: " + e;
        WaitUntil(d, [&waiting] { return !waiting(); }, ASKER_SECONDS);
    }
    auto searching = [&objects] {
        const ItemAskerController* asker = CurrentItemAsker(objects);
        return asker && asker->state() == ItemAskerController::State::SearchStarted;
    };
    if (!WaitUntil(d, searching)) return "find-item: the search for " + itemId + " did not start after the tap on " + askerPath;

    const HiddenObjectLocation* place = CurrentItemPlace(objects);
    if (!place) return "find-item: the place of " + itemId + " is gone";
    const std::string placeRoom = place->roomId;
    const std::string placeName = place->object()->name;
    if (auto e = GoToRoom(d, placeRoom); !e.empty()) return "find-item: " + e;
    place = CurrentItemPlace(objects);
    const engine::Object* parent = place ? place->object()->parent() : nullptr;
    const auto* closet = parent ? parent->GetComponent<HiddenObjectLocationContainer>() : nullptr;
    const std::string closetName = closet ? closet->object()->name : std::string("none");
    if (closet && closet->state() == HiddenObjectLocationContainer::State::Active) {
        if (auto e = TapObject(d, closet->object()->Path()); !e.empty()) return "find-item: " + e;
        d.StepFrames(d.FramesFor(CLOSET_SECONDS));
    }
    auto armed = [&objects] {
        const HiddenObjectLocation* p = CurrentItemPlace(objects);
        return p && p->touchIsActive() && p->touchTrigger.Get() && p->touchTrigger->activeInHierarchy();
    };
    if (!WaitUntil(d, armed)) return "find-item: the place " + placeName + " of " + itemId + " takes no tap";
    // The history keeps only the last few items: the find is read from the log.
    const auto& lines = d.log().Lines();
    const size_t before = lines.size();
    auto found = [&lines, before, line = "[HouseMediator::CurrentItemFound] Item found id=" + itemId] {
        for (size_t at = before; at < lines.size(); ++at)
            if (lines[at].text == line) return true;
        return false;
    };
    if (auto e = TapUntil(d, CurrentItemPlace(objects)->touchTrigger->Path(), found, FIND_SECONDS); !e.empty())
        return "find-item: " + e + ": " + itemId + " not found";

    // The find opens the collections popup; its close button answers once it is fully shown.
    auto popup = [] {
        engine::Object* o = engine::Object::Find("CollectionsPopup");
        return o ? o->GetComponent<CollectionsPopupView>() : nullptr;
    };
    if (!WaitUntil(d, [&popup] { return popup() && popup()->isOpen(); })) return "find-item: the collections popup did not open on " + itemId;
    bool closed = WaitUntil(d, [&d, &popup] {
        if (!popup() || !popup()->isOpen()) return true;
        if (engine::Object::Find("CollectionsCloseButton")) TapObject(d, "CollectionsCloseButton");
        d.StepFrames(d.FramesFor(0.2));
        return !popup() || !popup()->isOpen();
    });
    if (!closed) return "find-item: the collections popup does not close";
    d.StepFrames(d.FramesFor(1.0));
    engine::Log::Info("[Driver::FindItem] Found item={0} asker={1} place={2} closet={3}", itemId, askerPath, placeName, closetName);
    return {};
}

std::string AnswerAlarm(Driver& d, const std::string& vehicleName) {
    MissionVehicleId vehicle;
    try {
        vehicle = EnumExtensions::ToEnum<MissionVehicleId>(vehicleName);
    } catch (const std::exception&) {
        return "answer-alarm: unknown vehicle '" + vehicleName + "'";
    }
    mvc::Injector* injector = mvc::CurrentInjector();
    if (!injector || !injector->Has<House>() || !HouseCamera()) return "answer-alarm needs the house";
    const std::string pointName = "AlarmPoint_" + vehicleName;
    engine::Object* point = engine::Object::Find(pointName);
    const AlertView* alert = point ? point->GetComponent<AlertView>() : nullptr;
    if (!alert) return "answer-alarm: the house has no alarm point " + pointName;
    const std::string roomId = alert->roomId;
    const std::string pointPath = point->Path();
    if (!WaitUntil(d, [] { return engine::Object::Find("AlarmButton") != nullptr; }, ALARM_BUTTON_SECONDS))
        return "answer-alarm: no alarm rings (the alarm button is not shown)";
    int presses = 0;
    for (; presses < ALARM_PRESSES && ZoomedRoom() != roomId; ++presses) {
        if (auto e = TapObject(d, "AlarmButton"); !e.empty()) return "answer-alarm: " + e;
        d.StepFrames(d.FramesFor(ALARM_MOVE_SECONDS));
    }
    if (ZoomedRoom() != roomId) return "answer-alarm: the alarm button never led into the room " + roomId;
    const Mission& mission = injector->Get<Mission>();
    const House& house = injector->Get<House>();
    // Chosen, the house makes ready and goes on to leave for the mission.
    auto chosen = [&] {
        return mission.selectedVehicle == vehicle &&
               (house.state == House::State::ReadyForMissionLaunch || house.state == House::State::TransitionToMission);
    };
    if (auto e = TapUntil(d, pointPath, chosen, 0.2); !e.empty()) return "answer-alarm: " + e + ": " + vehicleName + " not chosen";
    engine::Log::Info("[Driver::AnswerAlarm] Answered with vehicle={0} in room={1} after presses={2}", vehicleName, roomId, presses);
    return {};
}

}  // namespace

const HiddenObjectLocation* CurrentItemPlace(const HiddenObjects& objects) {
    const HiddenObjectView* view = SearchView();
    if (!view || !objects.currentItem) return nullptr;
    for (const auto& ref : view->locations) {
        const HiddenObjectLocation* place = ref.Get();
        const HiddenObjectItem* item = place ? place->item.Get() : nullptr;
        if (item && item->object()->name == objects.currentItem->id) return place;
    }
    return nullptr;
}

const ItemAskerController* CurrentItemAsker(const HiddenObjects& objects) {
    const HiddenObjectView* view = SearchView();
    if (!view || !objects.currentItem) return nullptr;
    auto it = view->idRoomMap.find(objects.currentItem->roomId);
    const HiddenObjectRoomController* room = it == view->idRoomMap.end() ? nullptr : it->second.Get();
    return room ? room->itemAsker.Get() : nullptr;
}

void RegisterHouseCommands() {
    Script::RegisterCommand("find-item", 0, 0, [](Driver& d, const ScriptLine&) -> std::string { return FindItem(d); });
    Script::RegisterCommand("answer-alarm", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string { return AnswerAlarm(d, l.args[0]); });
}

}  // namespace app
