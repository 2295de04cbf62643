#include "app/SearchCommands.h"

#include <functional>
#include <string>

#include "app/Driver.h"
#include "app/InputCommands.h"
#include "app/Script.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/core/HiddenObjects.h"
#include "game/hiddenobjects/CollectionsPopupView.h"
#include "game/hiddenobjects/HiddenObjectItem.h"
#include "game/hiddenobjects/HiddenObjectLocation.h"
#include "game/hiddenobjects/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/HiddenObjectRoomController.h"
#include "game/hiddenobjects/HiddenObjectView.h"
#include "game/hiddenobjects/ItemAskerController.h"
#include "game/house/CameraControllerHouseView.h"
#include "mvc/Context.h"

namespace app {

namespace {

// Seconds a zoom into a room or out to the overview takes, with its settling.
constexpr double ZOOM_SECONDS = 1.3;
// Seconds a closet takes to open.
constexpr double CLOSET_SECONDS = 0.4;
// Taps on the asker before the command gives up, and the seconds each may take to answer.
constexpr int ASKER_TAPS = 3;
constexpr double ASKER_SECONDS = 2;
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

// Into `roomId`: nothing when the camera rests there, else out to the overview and a tap on the
// room. A person or a thing in the room may take the tap (a staff member is tickled): then the
// room is tapped again elsewhere, as a child would.
std::string GoToRoom(Driver& d, const std::string& roomId) {
    std::string zoomed = ZoomedRoom();
    if (zoomed == roomId) return {};
    if (!zoomed.empty()) {
        if (auto e = TapObject(d, "ZoomOutButton"); !e.empty()) return e;
        d.StepFrames(d.FramesFor(ZOOM_SECONDS));
    }
    const std::string name = "RoomTouch_" + roomId;
    engine::Object* room = engine::Object::Find(name);
    auto* collider = room ? room->GetComponent<engine::Collider2D>() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!collider || !camera) return "no room to tap named " + name;
    const engine::Bounds2D box = collider->bounds();
    // The centre, then the middle of each quarter.
    const engine::Vec2 spots[] = {{0.5f, 0.5f}, {0.25f, 0.3f}, {0.75f, 0.3f}, {0.25f, 0.7f}, {0.75f, 0.7f}};
    for (engine::Vec2 spot : spots) {
        engine::Vec2 world{box.min.x + spot.x * box.size().x, box.min.y + spot.y * box.size().y};
        if (auto e = app::Tap(d, camera->WorldToScreenPoint(engine::Vec3(world))); !e.empty()) return e;
        d.StepFrames(d.FramesFor(ZOOM_SECONDS));
        if (ZoomedRoom() == roomId) return {};
        if (!ZoomedRoom().empty()) return "a tap on " + name + " zoomed into " + ZoomedRoom();
    }
    return "the camera did not zoom into the room " + roomId + " (camera: " + HouseCamera()->DebugText() + ")";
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
    const size_t booked = objects.itemHistory.size();
    if (auto e = TapObject(d, CurrentItemPlace(objects)->touchTrigger->Path()); !e.empty()) return "find-item: " + e;
    auto found = [&objects, &itemId, booked] { return objects.itemHistory.size() > booked && objects.itemHistory.back() == itemId; };
    if (!WaitUntil(d, found)) return "find-item: the tap on " + placeName + " did not find " + itemId;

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

void RegisterSearchCommands() {
    Script::RegisterCommand("find-item", 0, 0, [](Driver& d, const ScriptLine&) -> std::string { return FindItem(d); });
}

}  // namespace app
