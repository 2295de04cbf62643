/*
 * Builds a line-up of characters from fixed numbers, without a layout file. One root holds the
 * camera, two floor strips and the people. A single running index goes through the room loop and
 * then the driver loop, and Place turns it into a position, so the order of the loops decides who
 * stands where.
 */
#include "content/scenes/StaffCharactersScene.h"

#include "content/prefabs/StaffCharacterPrefab.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneNames.h"
#include "game/house/characters/CharacterSpineController.h"

namespace content {

namespace {

// The rooms in the order the people stand, two rows of seven; then the drivers.
const char* const ROOMS[] = {"reception", "ward", "nursery", "lab", "xray", "dentist", "garage",
                             "op", "kitchen", "pharmacy", "helipad", "dock"};
constexpr float SPACING = 2.0f;
constexpr float BACK_ROW_Y = 0.3f, FRONT_ROW_Y = -3.6f;
// Half the visible height: the people fill the screen.
constexpr float CAMERA_SIZE = 4.0f;

// Index 0 stands at x = -6, index 3 in the middle at x = 0, and index 7 starts the front row at x
// = -6 again. The last driver has index 13, x = 6; an index of 14 would land on the place of index
// 7.
engine::Vec3 Place(int index) {
    const int column = index % 7;
    return {(column - 3) * SPACING, index < 7 ? BACK_ROW_Y : FRONT_ROW_Y, 0};
}

void Floor(engine::Object* root, const char* name, float y) {
    engine::Object* floor = root->CreateChild(name);
    floor->transform.SetLocalPosition({0, y - 0.3f, 1});
    auto* sprite = floor->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath("characters/lineup_floor.svg");
    sprite->sortingLayerName = "Background";
}

}  // namespace

void RegisterStaffCharactersScene() {
    engine::SceneRegistry::Register(SceneNames::STAFF_CHARACTERS, [](engine::Scene& scene) {
        engine::Object* root = scene.CreateRoot("StaffCharacters");
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->backgroundColor = 0xFFF4E0;
        cam->orthographicSize = CAMERA_SIZE;
        Floor(root, "BackFloor", BACK_ROW_Y);
        Floor(root, "FrontFloor", FRONT_ROW_Y);
        int index = 0;
        for (const char* room : ROOMS) {
            StaffCharacterDef def;
            def.roomId = room;
            def.position = Place(index++);
            def.autostart = false;
            BuildStaffCharacter(*root, def);
        }
        // The drivers have no room to be dressed for, so their look comes straight from their id.
        // They take indices 12 and 13, at x = 4 and x = 6 in the front row.
        for (CharacterId driver : {CharacterId::Achim, CharacterId::Abdul}) {
            engine::Object* o = root->CreateChild("Driver_" + EnumName(driver));
            o->transform.SetLocalPosition(Place(index++));
            auto* spine = o->AddComponent<CharacterSpineController>();
            CharacterSkinData look;
            look.id = driver;
            spine->SetSkin(look);
            spine->SetState(CharacterSpineController::State::Idle, CharacterDirection::Left);
        }
    });
}

}  // namespace content
