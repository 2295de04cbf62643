/*
 * Registers a scene that shows rooms of the house in a grid, seen whole by one orthographic
 * camera. The layout is read when the scene is built, not at registration, and each entry of its
 * "rooms" list goes through BuildRoom, which places the room, its picture, an optional vehicle and
 * its decorations. Everything hangs under the one root "Decorations".
 */
#include "content/scenes/DecorationsScene.h"

#include "content/layout/SceneLayout.h"
#include "content/prefabs/DecorationLayout.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneNames.h"
#include "game/house/rooms/RoomId.h"

namespace content {

namespace {

// The scene's paper colour round the rooms.
constexpr uint32_t BACKGROUND = 0xFFF4E0;

// `art` comes without its extension, which is added here, and `at` is local to `parent`.
engine::Object* AddPicture(engine::Object& parent, const char* name, const std::string& art, engine::Vec3 at, const char* layer) {
    engine::Object* o = parent.CreateChild(name);
    o->transform.SetLocalPosition(at);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(art + ".svg");
    sprite->sortingLayerName = layer;
    return o;
}

// One room of the grid: its picture, a parked vehicle when it has one, its decorations.
void BuildRoom(engine::Object& root, const LayoutNode& node) {
    const std::string id = node.RequiredString("id", "");
    // The id names the object, its RoomId and its picture, so an entry without one is skipped.
    if (id.empty()) return;
    engine::Object* room = root.CreateChild("Room_" + id);
    const int row = node.Int("row", 0), column = node.Int("column", 0);
    // Row 1, column 1 is the centre of the grid, and rows count downwards: row 0, column 0 lies at
    // (-19.2, 10.8), row 2, column 2 at (19.2, -10.8).
    room->transform.SetLocalPosition({(column - 1) * DECORATIONS_ROOM_WIDTH, (1 - row) * DECORATIONS_ROOM_HEIGHT, 0});
    room->AddComponent<RoomId>()->id = id;
    AddPicture(*room, "Picture", "house/rooms/" + id, {0, 0, 0}, "Background");
    if (LayoutNode vehicle = node.Child("vehicle"); vehicle.IsObject())
        AddPicture(*room, "Vehicle", vehicle.RequiredString("picture", ""), vehicle.Vec3("at", {0, 0, 0}), "Characters");
    BuildRoomDecorations(*room, id, node);
}

}  // namespace

void RegisterDecorationsScene() {
    engine::SceneRegistry::Register(SceneNames::DECORATIONS, [](engine::Scene& scene) {
        const SceneLayout layout = SceneLayout::Load(SceneNames::DECORATIONS);
        engine::Object* root = scene.CreateRoot("Decorations");
        engine::Object* eye = root->CreateChild("Main Camera");
        eye->tag = "MainCamera";
        eye->transform.SetLocalPosition({0, 0, -10});
        engine::Camera* view = eye->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so the fallback of 1.5 rooms (16.2)
        // shows three rows, 32.4 units.
        view->orthographicSize = layout.Root().Float("cameraSize", 1.5f * DECORATIONS_ROOM_HEIGHT);
        view->backgroundColor = BACKGROUND;
        for (const LayoutNode& room : layout.Root().RequiredList("rooms")) BuildRoom(*root, room);
    });
}

}  // namespace content
