#include "content/scenes/DecorationsScene.h"

#include "content/prefabs/DecorationPrefabs.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneNames.h"
#include "game/house/DoorDecoration.h"
#include "game/house/RoomId.h"

namespace content {

namespace {

// Rows top to bottom.
const char* const ROOMS[3][3] = {{"helipad", "op", "xray"}, {"ward", "kitchen", "lab"}, {"garage", "reception", "nursery"}};
// Half the visible height: the three rows fill the screen.
constexpr float CAMERA_SIZE = 1.5f * DECORATIONS_ROOM_HEIGHT;
// Lamp bulbs hang this high above the room's centre.
constexpr float LAMP_Y = 4.12f;

// A point of the room picture (pixels, y down) in room units.
engine::Vec3 At(float px, float py) { return {(px - 960) / 100, (540 - py) / 100, 0}; }

engine::Object* Room(engine::Object* root, const char* id, int row, int column) {
    engine::Object* room = root->CreateChild(std::string("Room_") + id);
    room->transform.SetLocalPosition({(column - 1) * DECORATIONS_ROOM_WIDTH, (1 - row) * DECORATIONS_ROOM_HEIGHT, 0});
    room->AddComponent<RoomId>()->id = id;
    engine::Object* art = room->CreateChild("Picture");
    auto* sprite = art->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(std::string("house/rooms/") + id + ".svg");
    sprite->sortingLayerName = "Background";
    return room;
}

void Lamps(engine::Object& room, const std::string& id, float x1, float x2) {
    BuildLight(room, {id, 1, {At(x1, 0).x, LAMP_Y, 0}});
    BuildLight(room, {id, 2, {At(x2, 0).x, LAMP_Y, 0}});
}

void Garage(engine::Object& room) {
    BuildTruckDoor(room, "garage", At(300, 205));
    BuildLiftingRamp(room, "garage", At(1630, 690));
    engine::Object* ambulance = room.CreateChild("Ambulance");
    ambulance->transform.SetLocalPosition(At(1000, 712));
    auto* sprite = ambulance->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath("house/vehicles/ambulance.svg");
    sprite->sortingLayerName = "Characters";
    VehicleIdleTouchDef touch;
    touch.roomId = "garage";
    touch.position = At(1000 - 107, 712 - 121);
    touch.touchCentre = At(1000, 712);
    BuildVehicleIdleTouch(room, touch);
    BuildDriver(room, CharacterId::Achim, At(640, 852));
    Lamps(room, "garage", 900, 1560);
}

void Reception(engine::Object& room) {
    BuildBoss(room, At(1400, 690));
    Lamps(room, "reception", 500, 1420);
}

void Helipad(engine::Object& room) { BuildDriver(room, CharacterId::Abdul, At(520, 880)); }

void Ward(engine::Object& room) {
    DoorDecoration* toiletDoor = BuildDoor(room, {"ward", 1, At(1775, 598), "door_toilet"});
    BuildToilet(*toiletDoor->open.Get(), "ward", {0.12f, -2.52f, 0});
    BuildRandomItem(room, {"ward", 0, At(560, 642), {"house/decor/bed_teddy.svg", "house/decor/bed_book.svg", "house/decor/bed_card.svg"}});
    BuildDuck(room, {"ward", 0, At(880, 410), 0.8f, false});
    Lamps(room, "ward", 420, 1440);
}

void Kitchen(engine::Object& room) {
    DoorDecoration* top = BuildDoor(room, {"kitchen", 1, At(1765, 440), "fridge_top"});
    DoorDecoration* bottom = BuildDoor(room, {"kitchen", 2, At(1765, 685), "fridge_bottom"});
    LinkDoors({top, bottom});
    BuildWatertap(room, "kitchen", At(1360, 552));
    BuildMouse(room, "kitchen", At(898, 850));
    Lamps(room, "kitchen", 700, 1500);
}

void Op(engine::Object& room) {
    BuildButtons(room, {"op", 0, At(1426, 674), 4, 2, {0.227f, 0.52f}});
}

void Lab(engine::Object& room) {
    BuildButtons(room, {"lab", 0, At(1730, 674), 4, 2, {0.367f, 0.42f}});
    Lamps(room, "lab", 420, 1500);
}

void Xray(engine::Object& room) {
    BuildScreens(room, "xray", 0, At(1580, 545));
    Lamps(room, "xray", 1000, 1400);
}

void Nursery(engine::Object& room) {
    BuildDuck(room, {"nursery", 0, At(760, 930), 1.3f, true});
    BuildSwimmingDuck(room, "nursery", 0, At(1180, 930));
    Lamps(room, "nursery", 560, 1640);
}

}  // namespace

void RegisterDecorationsScene() {
    engine::SceneRegistry::Register(SceneNames::DECORATIONS, [](engine::Scene& scene) {
        engine::Object* root = scene.CreateRoot("Decorations");
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->backgroundColor = 0xFFF4E0;
        cam->orthographicSize = CAMERA_SIZE;
        void (*const BUILD[3][3])(engine::Object&) = {{Helipad, Op, Xray}, {Ward, Kitchen, Lab}, {Garage, Reception, Nursery}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) BUILD[row][column](*Room(root, ROOMS[row][column], row, column));
    });
}

}  // namespace content
